/*
 * Runs a list of effect steps: sounds, spawned copies, punches of scale, shakes of position and an
 * event. PlayFeedbacks walks the list and runs a step at once or schedules it; both ways end in
 * Perform, which starts the effects. Waiting steps hang on one lifeline and running wobbles are
 * kept in a list, so StopFeedbacks can end both. Spawned copies are tracked in a service that
 * players share, and stopping a player leaves them alone.
 */
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/content/ReferenceKind.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

/// Swings `cycles` times as `t` runs from 0 to 1, and dies away to exactly 0.
float FadingWave(float t, float cycles) {
    // With one cycle, t = 0.25 gives 0.75 and t = 0.75 gives -0.25. The factor (1 - t) makes the
    // last value 0 even for a broken number of cycles, so the target ends in its rest pose.
    return std::sin(2 * Pi * cycles * t) * (1 - t);
}

// Kind "Punch" on instance 42 gives "Punch42". Players share these ids, so a new punch replaces
// one that another player began on the same target, while a shake of that target runs on.
std::string WobbleId(const Transform& target, const char* kind) {
    return fmt::format("{}{}", kind, target.InstanceId());
}

/// What feedback has spawned and not yet destroyed, oldest first, by the template: each copy lives as long as its
/// content says, which can be far longer than the time between two plays.
struct SpawnedCopies {
    std::map<const SceneObject*, std::deque<Ref<SceneObject>>, std::less<>> ByTemplate;
};

void SpawnCopy(const Feedback& feedback, Vector3 position) {
    std::deque<Ref<SceneObject>>& live = Service<SpawnedCopies>().ByTemplate[feedback.Spawn.Get()];
    // Copies that are already gone must leave the list first, or they would count towards the
    // limit and a living copy would be destroyed too soon.
    std::erase_if(live, [](const Ref<SceneObject>& copy) { return !copy; });
    // Past the most, the oldest gives way early.
    if (std::ssize(live) >= LoadBudget::MostFeedbackCopies) {
        engine::Destroy(live.front());
        live.pop_front();
    }
    const Ref<SceneObject> copy = Instantiate(feedback.Spawn, position, feedback.Spawn->GetTransform().Rotation());
    engine::Destroy(copy, feedback.Lifetime);
    live.push_back(copy);
}

}  // namespace

void Feedback::Describe(Type<Feedback>& type) {
    type.Field("Delay", &Feedback::Delay, engine::ranges::Durations);
    type.Field("Sound", &Feedback::Sound);
    type.Field("Volume", &Feedback::Volume, engine::ranges::Shares);
    type.Field("SpatialBlend", &Feedback::SpatialBlend, engine::ranges::Shares);
    type.Field("Spawn", &Feedback::Spawn).Kind(CopiedPiece);
    type.Field("Lifetime", &Feedback::Lifetime, engine::ranges::Durations);
    type.Field("Punch", &Feedback::Punch);
    type.Field("Shake", &Feedback::Shake);
    // Local units of a shake, or a share of the scale for a punch; a negative one starts the other way.
    type.Field("Strength", &Feedback::Strength, engine::ranges::Offsets);
    type.Field("Duration", &Feedback::Duration, engine::ranges::Durations);
    type.Field("Call", &Feedback::Call);
}

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
    type.Field("Feedbacks", &FeedbackPlayer::Feedbacks).Bare("Feedbacks");
    type.Field("PlayOnStart", &FeedbackPlayer::PlayOnStart);
    type.Operation("PlayFeedbacks", Overload<>(&FeedbackPlayer::PlayFeedbacks));
    type.Operation("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
    type.ExecutionOrder(-1000);
}
ENGINE_REGISTER(FeedbackPlayer);

void FeedbackPlayer::Started() {
    if (PlayOnStart) PlayFeedbacks();
}

void FeedbackPlayer::PlayFeedbacks() {
    PlayFeedbacks(GetTransform().Position(), 1);
}

void FeedbackPlayer::PlayFeedbacks(Vector3 position, float intensity, bool changeDirection) {
    if (!IsActiveAndEnabled()) return;
    // A disabled player has returned by now, so a refused play does not flip the direction.
    if (changeDirection) _reversed = !_reversed;
    std::erase_if(_delays, [](const RoutineHandle& delay) { return delay.IsDone(); });
    for (size_t i = 0; i < Feedbacks.size(); ++i) {
        // Reversed, a list of three runs as 2, 1, 0. Each delay still counts from the play call,
        // so the order shows only among steps that are due together.
        const size_t index = _reversed ? Feedbacks.size() - 1 - i : i;
        // The step keeps an index, not a reference, because the list may be reallocated while it
        // waits; `at` throws if the list has become too short. Position and intensity stay those
        // of the play call.
        const Callback<> step(_waitingSteps, [=, this] { Perform(Feedbacks.at(index), position, intensity); });
        if (Feedbacks[index].Delay > 0)
            _delays.push_back(CallAfter(Feedbacks[index].Delay, step));
        else
            step();
    }
}

void FeedbackPlayer::StopFeedbacks() {
    _waitingSteps.Renew();
    // The member is emptied before the first kill, so the loop walks a list of its own that
    // nothing else can change.
    for (const Tween& wobble : std::exchange(_wobbles, {})) wobble.Kill(true);
}

bool FeedbackPlayer::IsPlaying() const {
    return std::ranges::any_of(_delays, &RoutineHandle::IsRunning) || std::ranges::any_of(_wobbles, &Tween::IsActive);
}

void FeedbackPlayer::Perform(const Feedback& feedback, Vector3 position, float intensity) {
    const float strength = feedback.Strength * intensity;
    AudioSource::PlayClipAt(feedback.Sound, position, feedback.Volume * intensity, feedback.SpatialBlend);
    const LoadBudget::Asker asker(*this, "Spawn");
    if (feedback.Spawn) SpawnCopy(feedback, position);

    // An earlier wobble is settled first, so that the pose read here is the one at rest.
    if (const Ref<Transform> target = feedback.Punch) {
        // Without this, a punch begun while the scale stands at 1.15 would take 1.15 as its rest,
        // and the target would grow with repeated plays.
        Tweens::Kill(WobbleId(*target, "Punch"), true);
        Wobble(target, "Punch", feedback.Duration, [=, rest = target->LocalScale()](float t) {
            target->SetLocalScale(rest * (1 + strength * FadingWave(t, 1)));
        });
    }
    if (const Ref<Transform> target = feedback.Shake) {
        Tweens::Kill(WobbleId(*target, "Shake"), true);
        Wobble(target, "Shake", feedback.Duration, [=, rest = target->LocalPosition()](float t) {
            target->SetLocalPosition(rest + Vector3(FadingWave(t, 4), FadingWave(t, 5.5f), 0) * strength);
        });
    }
    feedback.Call.Invoke(position);
}

void FeedbackPlayer::Wobble(Ref<Transform> target, const char* kind, float seconds, std::function<void(float)> show) {
    std::erase_if(_wobbles, [](const Tween& wobble) { return !wobble.IsActive(); });
    const Tween wobble = Tweens::To(target, 0, 1, seconds, std::move(show));
    // The wave already fades by itself, so time must run linearly. Unscaled time keeps a wobble
    // moving during slow motion, unlike the delay before it.
    _wobbles.push_back(wobble.SetEase(Ease::Linear).SetUnscaled().SetId(WobbleId(*target, kind)));
}

}  // namespace engine
