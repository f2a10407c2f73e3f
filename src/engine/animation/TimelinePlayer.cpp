/*
 * Moves a clock through the timeline in the animation phase and applies each track to its bound
 * object. Enabled and Disabled hook Advance into that phase, while Play, Pause and Stop work
 * through the state that Advance checks. Advance settles the new time first and hands ShowTrack
 * the old one too, which tells it what began in between.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Phase.h"

namespace engine {

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Field("Timeline", &TimelinePlayer::Timeline);
    type.Field("PlayOnCreate", &TimelinePlayer::PlayOnCreate);
    type.Field("Loop", &TimelinePlayer::Loop);
    type.Field("Unscaled", &TimelinePlayer::Unscaled);
    type.Field("Bindings", &TimelinePlayer::Bindings);
    type.Operation("Play", &TimelinePlayer::Play);
    type.Operation("Pause", &TimelinePlayer::Pause);
    type.Operation("Stop", &TimelinePlayer::Stop);
    type.ExecutionOrder(-1000);
}
ENGINE_REGISTER(TimelinePlayer);

void TimelinePlayer::Created() {
    if (PlayOnCreate) Play();
}

void TimelinePlayer::Enabled() {
    OnPhase(Phase::Animation).Add({this, &TimelinePlayer::Advance});
}

void TimelinePlayer::Disabled() {
    OnPhase(Phase::Animation).Remove({this, &TimelinePlayer::Advance});
}

void TimelinePlayer::Play() {
    // The state changes only if there is a timeline. Playing while already playing raises nothing,
    // and _time is left alone, which is what resumes a pause.
    if (Timeline && std::exchange(_state, PlayState::Playing) != PlayState::Playing) Played.Invoke();
}

void TimelinePlayer::Pause() {
    if (_state != PlayState::Playing) return;
    _state = PlayState::Paused;
    Paused.Invoke();
}

void TimelinePlayer::Stop() {
    if (std::exchange(_state, PlayState::Stopped) == PlayState::Stopped) return;
    // Reset before the callback, so that a handler sees time 0 and may call Play again.
    _time = 0;
    _reachedEnd = false;
    Stopped.Invoke();
}

void TimelinePlayer::SetBinding(size_t track, Ref<Object> target) {
    _boundByIndex[track] = target;
    // The blender holds the joints and rest pose of the former object, so the new one must begin
    // with a fresh blender.
    _blenders.erase(track);
}

Ref<Object> TimelinePlayer::Binding(size_t track) const {
    // A binding by index hides the one by name, even if it is null.
    if (_boundByIndex.contains(track)) return _boundByIndex.at(track);
    const auto named = Bindings.find(Timeline->Tracks.at(track).Name);
    return named == Bindings.end() ? nullptr : named->second;
}

void TimelinePlayer::Advance() {
    if (_state != PlayState::Playing) return;
    // The end is held for a frame, so that whoever watches the time sees it arrive there.
    if (!Timeline || (_reachedEnd && !Loop)) return Stop();

    // A loop drops what overshot the end: in a 10 s timeline at 9.99, a step of 0.02 shows 10 and
    // the next shows 0.02.
    const double previous = _reachedEnd ? 0 : _time;
    const double duration = Timeline->Duration();
    _time = std::min(previous + (Unscaled ? engine::Time::UnscaledDelta() : engine::Time::Delta()), duration);
    _reachedEnd = _time >= duration;
    for (size_t track = 0; track < Timeline->Tracks.size(); ++track) ShowTrack(track, previous);
}

void TimelinePlayer::ShowTrack(size_t index, double previousTime) {
    const Ref<SceneMember> target = Binding(index).As<SceneMember>();
    if (!target) return;

    std::optional<bool> active;
    const TimelineClip* animated = nullptr;
    Ref<AudioClip> sound;
    for (const TimelineClip& clip : Timeline->Tracks[index].Clips) {
        const bool hasBegun = _time >= clip.Start;
        // Stays empty on a track without Activate clips, which leaves the object's active state
        // alone.
        if (clip.Activate) active = active.value_or(false) || (hasBegun && _time <= clip.Start + clip.Duration);
        if (clip.Animation && hasBegun && (!animated || clip.Start > animated->Start)) animated = &clip;
        // The range includes the previous time but not the new one, so a start that falls on a
        // frame's time sounds once, in the next frame. If several clips begin within one frame,
        // the last in the list is heard.
        if (clip.Sound && previousTime <= clip.Start && clip.Start < _time) sound = clip.Sound;
    }

    if (active) target->GetSceneObject().SetActive(*active);
    if (animated) {
        // A clip that is over holds its last pose until a later one begins: with Start 2 and
        // Duration 1, time 5 gives min(3, 1) = 1.
        const double played = std::min<double>(_time - animated->Start, animated->Duration);
        _blenders[index].Add(target->GetTransform(), *animated->Animation, animated->Animation->TimeAfter(played), 1);
        _blenders[index].Apply();
    }
    if (sound) target->GetSceneObject().FindOrAdd<AudioSource>()->PlayOneShot(sound);
}

}  // namespace engine
