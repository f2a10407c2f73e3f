/*
 * Animates the number in a text with a tween whose updates write it out through FormatNumber. The
 * ways to start a count meet in StartCount, which gets its settings from a function that looks up
 * a preset by index or returns a kept copy. The tween's callbacks share one Count, which carries
 * the current value from step to step. The async forms turn completions into tasks and join them
 * in a routine, and stopping goes by tween ID.
 */
#include "utils/tweening/TextCountTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "utils/audio/SoundManagerCustom.h"
#include "utils/tweening/NumberFormat.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

using Info = TextCountAnimatorInfo;

/// What one running count remembers.
struct Count {
    float Value = 0;
    int LastTick = 0;
    Tween Motion;

    // Rounding is written back to Value, so Tick judges the number as shown: 2.3 under RoundToCeil
    // shows and ticks as 3. The tween sets Value afresh at its next step, so the rounding does not
    // build up.
    void Show(const Info& info) {
        if (info.RoundToFloor)
            Value = std::floor(Value);
        else if (info.RoundToCeil)
            Value = std::ceil(Value);
        info.Text->SetText(FormatNumber(Value, info.Format));
    }

    void Tick(Info& info) {
        const int whole = FloorToInt(Value);
        // The new whole number is recorded even without clips. A jump from 3 to 7 within one
        // update makes a single tick.
        if (std::exchange(LastTick, whole) == whole || info.RandomAudioClips.empty()) return;
        // Follows the elapsed time, not the value: halfway between pitches 1 and 2 it is 1.5. The
        // result stays in the settings' PlayOptions, replacing the pitch set there.
        info.PlayOptions.Pitch = Lerp(info.MinPitch, info.MaxPitch, Motion.ElapsedFraction());
        const Ref<AudioClip> clip = info.RandomAudioClips[Service<Random>().Index(info.RandomAudioClips.size())];
        Extensions::FeedbackExtensions::SoundManagerCustom::CustomInstance()->PlaySound(clip, info.PlayOptions);
    }
};

float ValueOf(Info::CountTypes type, const FloatValue& value, const Text& text) {
    return type == Info::CountTypes::SetValue ? value.Value() : ParseNumber(text.GetText()).value_or(0);
}

// The counts already run side by side, so awaiting them in turn takes as long as the slowest. Both
// parameters are taken by value because the coroutine goes on after its caller has returned.
Routine CompleteAfter(std::vector<Task<>> counts, Task<> all) {
    for (const Task<>& count : counts) co_await count;
    all.Complete();
}

}  // namespace

void TextCountAnimatorInfo::Describe(Type<Info>& type) {
    type.Field("Name", &Info::Name);
    type.Field("Text", &Info::Text);
    type.Field("Format", &Info::Format);
    type.Field("RoundToFloor", &Info::RoundToFloor);
    type.Field("RoundToCeil", &Info::RoundToCeil);
    type.Field("CountFromType", &Info::CountFromType);
    // Whatever number the text is to show.
    type.Field("CountFrom", &Info::CountFrom, ranges::Default);
    type.Field("CountToType", &Info::CountToType);
    type.Field("CountTo", &Info::CountTo, ranges::Default);
    type.Field("StartupDelay", &Info::StartupDelay, ranges::Durations);
    type.Field("Duration", &Info::Duration, ranges::Durations);
    type.Field("SpeedBased", &Info::SpeedBased);
    type.Field("Ease", &Info::Ease);
    type.Field("UsePitchedAudioClip", &Info::UsePitchedAudioClip);
    type.Field("RandomAudioClips", &Info::RandomAudioClips);
    type.Field("PlayOptions", &Info::PlayOptions);
    // Playback rates of the tick: 0 holds it, and 8 plays it three octaves up.
    type.Field("MinPitch", &Info::MinPitch, engine::ranges::Pitches);
    type.Field("MaxPitch", &Info::MaxPitch, engine::ranges::Pitches);
    type.Field("IDType", &Info::IDType);
    type.Field("CustomID", &Info::CustomID);
    type.Field("OnStart", &Info::OnStart);
    type.Field("OnEachUpdate", &Info::OnEachUpdate);
    type.Field("OnEnd", &Info::OnEnd);
}

void TextCountTweener::Describe(Type<TextCountTweener>& type) {
    type.Field("_animateOnStart", &TextCountTweener::_animateOnStart);
    type.Field("_textCountAnimatorInfos", &TextCountTweener::_textCountAnimatorInfos);
    type.Operation("StartTextTweens", &TextCountTweener::StartTextTweens);
    type.Operation("StartTextTween", Overload<int>(&TextCountTweener::StartTextTween))
        .Picks("texts that it counts",
               [](const TextCountTweener& tweener) { return tweener._textCountAnimatorInfos.size(); });
    type.Operation("StopTweenByText", Overload<Ref<Text>>(&TextCountTweener::StopTweenByText));
    type.Operation("StopTweenByText", Overload<Ref<Text>, bool>(&TextCountTweener::StopTweenByText));
    type.Operation("StopTweenByID", Overload<int>(&TextCountTweener::StopTweenByID));
    type.Operation("StopTweenByID", Overload<int, bool>(&TextCountTweener::StopTweenByID));
}
ENGINE_REGISTER(TextCountTweener);

void TextCountTweener::Started() {
    if (_animateOnStart) StartTextTweens();
}

void TextCountTweener::StartTextTweens() {
    for (int index = 0; HasPreset(index); ++index) StartTextTween(index);
}

void TextCountTweener::StartTextTween(int index, Callback<> onComplete) {
    // Captures the index because a reference would dangle if the list reallocated. The preset must
    // keep its place while its count runs, as at() throws for an index that is gone.
    if (HasPreset(index))
        StartCount([this, index]() -> Info& { return _textCountAnimatorInfos.at(index); }, onComplete);
}

void TextCountTweener::StartTextTween(float fromValue, float toValue, Callback<> onComplete) {
    SetFirstPresetRange(fromValue, toValue);
    StartTextTween(0, std::move(onComplete));
}

void TextCountTweener::StartTextTween(Info info, Callback<> callback) {
    // The source is copied into several callbacks, and the shared pointer gives them one and the
    // same settings object, which lives as long as any of them.
    StartCount([kept = std::make_shared<Info>(std::move(info))]() -> Info& { return *kept; }, std::move(callback));
}

Task<> TextCountTweener::StartTextTweensAsync() {
    return StartAndAwait(0, static_cast<int>(_textCountAnimatorInfos.size()));
}

Task<> TextCountTweener::StartTextTweenAsync(int index) {
    return StartAndAwait(index, 1);
}

Task<> TextCountTweener::StartTextTweenAsync(float fromValue, float toValue) {
    SetFirstPresetRange(fromValue, toValue);
    return StartAndAwait(0, 1);
}

void TextCountTweener::StopTweenByText(Ref<Text> text, bool complete) {
    // Reaches counts that use the text's instance ID; one with a custom ID has to be stopped by
    // that ID.
    if (text) StopTweenByID(text->InstanceId(), complete);
}

void TextCountTweener::StopTweenByID(int tweenID, bool complete) {
    Tweens::Kill(tweenID, complete);
}

// Switches both ends to SetValue, since ValueOf would otherwise read the text and ignore the
// numbers written here.
void TextCountTweener::SetFirstPresetRange(float fromValue, float toValue) {
    if (!HasPreset(0)) return;
    Info& info = _textCountAnimatorInfos.front();
    info.CountFromType = info.CountToType = Info::CountTypes::SetValue;
    info.CountFrom = fromValue;
    info.CountTo = toValue;
}

// Needs settings whose Text is set, as it is dereferenced at once.
void TextCountTweener::StartCount(InfoSource source, Callback<> callback) {
    const Info& info = source();
    const auto count = std::make_shared<Count>();
    count->Value = ValueOf(info.CountFromType, info.CountFrom, *info.Text);
    // Must be read before Show rewrites the text. Where a text holds 250 and counts from 0 up to
    // its initial value, reading later would find 0 as the end.
    const float end = ValueOf(info.CountToType, info.CountTo, *info.Text);
    // Puts the starting number on screen at once, without waiting for the startup delay.
    count->Show(info);
    // Taken after Show has rounded the value, so that the first update ticks only if the whole
    // number has moved since.
    count->LastTick = FloorToInt(count->Value);

    const Tween motion =
        Tweens::To(this, count->Value, end, info.Duration.Value(), [count](float value) { count->Value = value; });
    // When speed based, the duration serves as a rate: 100 units at 50 take 2 seconds.
    motion.SetUnscaled().SetDelay(info.StartupDelay.Value()).SetSpeedBased(info.SpeedBased).SetEase(info.Ease);
    motion.SetTarget(info.Text).SetId(info.IDType == Info::IDTypes::Custom ? info.CustomID : info.Text->InstanceId());
    motion.OnStart([source] { source().OnStart.Invoke(); });
    motion.OnUpdate([source, count] {
        count->Show(source());
        if (source().UsePitchedAudioClip) count->Tick(source());
        source().OnEachUpdate.Invoke();
    });
    motion.OnComplete([source, callback] {
        source().OnEnd.Invoke();
        callback();
    });
    // Lets Tick read the elapsed share of the time for its pitch.
    count->Motion = motion;
}

// Ends at the first index that has no preset. If first itself has none, the list of tasks stays
// empty and the routine completes the result without waiting for a count.
Task<> TextCountTweener::StartAndAwait(int first, int count) {
    std::vector<Task<>> counts;
    for (int index = first; HasPreset(index) && index < first + count; ++index)
        StartTextTween(index, {this, [done = counts.emplace_back()] { done.Complete(); }});

    const Task<> all;
    engine::StartRoutine(this, CompleteAfter(std::move(counts), all));
    return all;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
