#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/core/Task.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

/// The game's sound manager: it replaces the music with a fade. Its tasks never complete once it is destroyed.
class SoundManagerCustom : public engine::SoundManager {
public:
    /// The run's sound manager, made now if no scene has placed one. None if a scene placed one of another class.
    static engine::Ref<SoundManagerCustom> CustomInstance();

    bool Initialized() const { return _initialized; }
    bool IsAllSoundMuted() const { return _isAllSoundMuted; }

    std::vector<engine::ManagedSound> GetSoundsPlaying(engine::SoundTrack track) const override;
    void MuteAllSounds(bool mute) override;

    /// Fades out all music, waits a frame, and plays the clip. It gives the new source; or none when the clip is
    /// playing as music already, or when a later call has overtaken this one.
    virtual engine::Task<engine::Ref<engine::AudioSource>> ReplaceMusic(
        engine::Ref<engine::AudioClip> audioClip, const engine::SoundPlayOptions& options, float fadeOutDuration,
        const std::optional<engine::TweenCurve>& tweenType);

    /// `duration` is in unscaled seconds. Without a curve it eases in and out.
    virtual engine::Task<> FadeOutAndStop(engine::Ref<engine::AudioSource> source, float duration, float initialVolume,
                                          const std::optional<engine::TweenCurve>& tweenType);

protected:
    void InitializeSoundManager() override;

private:
    using MusicTask = engine::Task<engine::Ref<engine::AudioSource>>;

    struct Fade {
        engine::Ref<engine::AudioSource> Source;
        engine::Task<> Done;
    };

    const Fade* FindFade(engine::Ref<engine::AudioSource> source) const;
    engine::Routine RunFade(Fade fade, float duration, float initialVolume, engine::TweenCurve curve);
    engine::Routine PlayAfterFades(std::vector<engine::Task<>> fades, engine::Ref<engine::AudioClip> audioClip,
                                   engine::SoundPlayOptions options, MusicTask result);

    bool _initialized = false;
    bool _isAllSoundMuted = false;
    std::vector<Fade> _fades;
    MusicTask _latestReplacement;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
