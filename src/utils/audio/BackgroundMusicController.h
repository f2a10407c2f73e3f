#pragma once

#include "engine/audio/SoundManager.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

/// Hands its scene's music to the sound manager. Music wants `_playOptions: {Track: Music, Loop: true, Persistent:
/// true}`.
class BackgroundMusicController : public engine::Component {
public:
    engine::Ref<engine::AudioClip> _music;
    engine::SoundPlayOptions _playOptions;
    float _fadeOutDuration = 1;  ///< unscaled s, of the music before
    std::optional<engine::TweenCurve> _fadeTweenType;
    bool _playOnStart = true;

    /// Without a clip it does nothing.
    void PlayMusic(engine::Ref<engine::AudioClip> audioClip);

    static void Describe(engine::Type<BackgroundMusicController>& type);

protected:
    void Started() override;

private:
    engine::Routine PlayWhenReady(engine::Ref<engine::AudioClip> audioClip);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
