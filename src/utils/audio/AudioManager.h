#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Plays music and effects on two sources of its own, driven by messages. The first one is kept across loads; a later
/// one removes itself. Its fades run on unscaled time.
class AudioManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _musicAudioSource;
    engine::Ref<engine::AudioSource> _sfxAudioSource;

    static void Describe(engine::Type<AudioManager>& type);

protected:
    void Created() override;
    void Destroyed() override;

private:
    static constexpr const char* _musicFadeTweenID = "MusicFadeTween";
    static constexpr const char* _changeMusicFadeTweenID = "ChangeMusicFadeTween";

    template <class Action>
    static void ForEachHandler(Action action);

    void PlaySoundEffect(engine::Ref<engine::AudioClip> clip, float volume);
    void SetMusicVolume(float volume);
    /// A volume of -1 stands for the one that the music source began with.
    void PlayMusic(engine::Ref<engine::AudioClip> clip, float volume);
    void SwitchSoundEffect(bool enabled) { _sfxAudioSource->SetMuted(!enabled); }
    void SwitchMusic(bool enabled) { _musicAudioSource->SetMuted(!enabled); }

    void FadeIn(engine::Ref<engine::AudioClip> clip, float volume);
    engine::Tween FadeMusic(float volume, float seconds, const char* id);

    bool _initialized = false;
    float _cachedMusicVolume = 1;
    engine::Ref<engine::AudioClip> _cachedMusicAudioClip;  ///< plays, or is about to
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
