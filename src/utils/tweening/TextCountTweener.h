#pragma once

#include "engine/animation/Ease.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Task.h"
#include "foundation/values/Values.h"

namespace engine {
class Text;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// One preset of a `TextCountTweener`.
struct TextCountAnimatorInfo {
    ENGINE_NESTED_ENUM(CountTypes, InitialTextValue, SetValue);
    ENGINE_NESTED_ENUM(IDTypes, BasedOnTextInstanceID, Custom);

    std::string Name;  ///< a label for the author
    engine::Ref<engine::Text> Text;
    std::string Format = "n0";  ///< see FormatNumber
    bool RoundToFloor = false;
    bool RoundToCeil = false;                                 ///< unless RoundToFloor is set
    CountTypes CountFromType = CountTypes::InitialTextValue;  ///< a text that shows no number counts as 0
    FloatValue CountFrom;
    CountTypes CountToType = CountTypes::InitialTextValue;
    FloatValue CountTo;
    FloatValue StartupDelay;  ///< unscaled s
    FloatValue Duration;      ///< unscaled s; units per second when SpeedBased
    bool SpeedBased = false;
    engine::Ease Ease = engine::Ease::Unset;
    bool UsePitchedAudioClip = false;  ///< ticks when the whole number changes
    std::vector<engine::Ref<engine::AudioClip>> RandomAudioClips;
    engine::SoundPlayOptions PlayOptions;
    float MinPitch = 0;  ///< of a tick at the start of the count's time
    float MaxPitch = 0;  ///< at its end
    IDTypes IDType = IDTypes::BasedOnTextInstanceID;
    int CustomID = 0;
    engine::WiredEvent<> OnStart;  ///< after the delay
    engine::WiredEvent<> OnEachUpdate;
    engine::WiredEvent<> OnEnd;

    static void Describe(engine::Type<TextCountAnimatorInfo>& type);
};

/// Counts the number in a text from one value to another, on unscaled time. Counts are independent of each other, and
/// end without completion when their text or this component is gone. An unknown preset starts nothing.
class TextCountTweener : public engine::Component {
public:
    bool _animateOnStart = false;
    std::vector<TextCountAnimatorInfo> _textCountAnimatorInfos;

    const std::vector<TextCountAnimatorInfo>& TextCountAnimatorInfos() const { return _textCountAnimatorInfos; }

    void StartTextTweens();
    void StartTextTween(int index) { StartTextTween(index, nullptr); }
    void StartTextTween(int index, engine::Callback<> onComplete);
    /// Rewrites preset 0 for good to count between the two values, and starts it.
    void StartTextTween(float fromValue, float toValue, engine::Callback<> onComplete);
    void StartTextTween(TextCountAnimatorInfo info, engine::Callback<> callback);

    /// Each is done on the frame after its counts have completed, and never when one of them is killed.
    engine::Task<> StartTextTweensAsync();
    engine::Task<> StartTextTweenAsync(int index);
    engine::Task<> StartTextTweenAsync(float fromValue, float toValue);

    void StopTweenByText(engine::Ref<engine::Text> text) { StopTweenByText(text, false); }
    void StopTweenByText(engine::Ref<engine::Text> text, bool complete);
    void StopTweenByID(int tweenID) { StopTweenByID(tweenID, false); }
    void StopTweenByID(int tweenID, bool complete);

    static void Describe(engine::Type<TextCountTweener>& type);

protected:
    void Started() override;

private:
    /// Gives the count its preset anew at each use, so that it sees later changes and holds no pointer into a list.
    using InfoSource = std::function<TextCountAnimatorInfo&()>;

    bool HasPreset(int index) const { return index >= 0 && index < std::ssize(_textCountAnimatorInfos); }
    void SetFirstPresetRange(float fromValue, float toValue);
    void StartCount(InfoSource source, engine::Callback<> callback);
    engine::Task<> StartAndAwait(int first, int count);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
