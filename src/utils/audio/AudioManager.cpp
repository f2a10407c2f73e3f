/*
 * Plays music and sound effects in answer to event messages, through one audio source for each.
 * The first manager stays across scene loads, and one created while it exists destroys itself.
 * Music moves by two kinds of fade, each with its own tween id: one silences the old clip before a
 * change, the other brings the volume to its target. The ids let a new request find and stop the
 * fades of an earlier one.
 */
#include "utils/audio/AudioManager.h"

#include "engine/animation/Tweens.h"
#include "foundation/events/EventController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

namespace {

constexpr float VolumeChangeSeconds = 1;
constexpr float MusicFadeSeconds = 2;
// Asks for the volume that the music source had in Created; it is not a level itself.
constexpr float OriginalVolume = -1;

/// The first manager of the run, to which later ones give way.
struct Running {
    Ref<AudioManager> Manager;
};

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("_musicAudioSource", &AudioManager::_musicAudioSource);
    type.Field("_sfxAudioSource", &AudioManager::_sfxAudioSource);
}
ENGINE_REGISTER(AudioManager);

// One list serves both adding and removing, so that the two stay matched.
template <class Action>
void AudioManager::ForEachHandler(Action action) {
    action(DefaultEventMessage::PlaySoundEffect, &AudioManager::PlaySoundEffect);
    action(DefaultEventMessage::PlayMusic, &AudioManager::PlayMusic);
    action(DefaultEventMessage::SetMusicVolume, &AudioManager::SetMusicVolume);
    action(DefaultEventMessage::SwitchMusic, &AudioManager::SwitchMusic);
    action(DefaultEventMessage::SwitchSoundEffect, &AudioManager::SwitchSoundEffect);
}

void AudioManager::Created() {
    Ref<AudioManager>& running = Service<Running>().Manager;
    // Returns before _initialized is set, so that Destroyed does not try to remove listeners that
    // were not added.
    if (running) return Destroy();
    running = this;
    GetSceneObject().KeepAcrossLoads();
    _initialized = true;
    ForEachHandler([this](auto message, auto handler) { EventController::AddListener(message, this, handler); });
    _cachedMusicVolume = _musicAudioSource->Volume();
}

void AudioManager::Destroyed() {
    if (!_initialized) return;
    ForEachHandler([this](auto message, auto handler) { EventController::RemoveListener(message, this, handler); });
}

void AudioManager::PlaySoundEffect(Ref<AudioClip> clip, float volume) {
    if (!clip) return;
    _sfxAudioSource->SetVolume(volume);
    _sfxAudioSource->PlayOneShot(clip);
}

void AudioManager::SetMusicVolume(float volume) {
    // During a change of clip the request is dropped, as the fade-in that follows has its own
    // target.
    if (_musicAudioSource->Volume() == volume || Tweens::IsTweening(_changeMusicFadeTweenID)) return;
    Tweens::Kill(_musicFadeTweenID);
    FadeMusic(volume, VolumeChangeSeconds, _musicFadeTweenID);
}

void AudioManager::PlayMusic(Ref<AudioClip> clip, float volume) {
    if (!clip || clip == _cachedMusicAudioClip) return;
    const bool isFirstClip = !std::exchange(_cachedMusicAudioClip, clip);
    Tweens::Kill(_musicFadeTweenID);
    // A fade-out left from an earlier request would otherwise go on to start that request's clip.
    Tweens::Kill(_changeMusicFadeTweenID);
    if (isFirstClip) return FadeIn(clip, volume);
    // A change takes 2 seconds down and 2 seconds up, with the clip swapped at silence.
    FadeMusic(0, MusicFadeSeconds, _changeMusicFadeTweenID).OnComplete([=, this] { FadeIn(clip, volume); });
}

void AudioManager::FadeIn(Ref<AudioClip> clip, float volume) {
    _musicAudioSource->SetVolume(0);
    _musicAudioSource->SetClip(clip);
    _musicAudioSource->Play();
    // With a volume of -1 and a source that was at 0.6 in Created, this fades from 0 to 0.6.
    FadeMusic(volume == OriginalVolume ? _cachedMusicVolume : volume, MusicFadeSeconds, _musicFadeTweenID);
}

Tween AudioManager::FadeMusic(float volume, float seconds, const char* id) {
    const Tween fade =
        Tweens::Property(this, _musicAudioSource, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
    return fade.SetUnscaled().SetId(id);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
