/*
 * Turns two buttons into switches for music and sound with a saved state. A click goes through
 * FlipSaved, which stores the new state, and then through SwitchMusic or SwitchSound, which mutes
 * tracks of the sound manager and invokes the matching wired event. Started takes only the second
 * half of that path, with the stored values, so one event of each pair also fires at the start.
 */
#include "utils/audio/AudioSwitcher.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "foundation/names/Names.h"
#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;
using helpful::GameValues;

namespace {

// A key that was never saved counts as on, so its first flip saves and returns false. Started has
// to use the same default, or the first click would change nothing.
bool FlipSaved(GameValues key) {
    const bool enabled = !SaveController::Load(key, true);
    SaveController::Save(key, enabled);
    return enabled;
}

}  // namespace

void AudioSwitcher::Describe(Type<AudioSwitcher>& type) {
    type.Field("_musicButton", &AudioSwitcher::_musicButton);
    type.Field("_soundButton", &AudioSwitcher::_soundButton);
    type.Field("_switchUISfx", &AudioSwitcher::_switchUISfx);
    type.Field("_switchAudioListener", &AudioSwitcher::_switchAudioListener);
    type.Field("OnMusicEnabled", &AudioSwitcher::OnMusicEnabled);
    type.Field("OnMusicDisabled", &AudioSwitcher::OnMusicDisabled);
    type.Field("OnSoundEnabled", &AudioSwitcher::OnSoundEnabled);
    type.Field("OnSoundDisabled", &AudioSwitcher::OnSoundDisabled);
    type.Operation("OnMusicButton", &AudioSwitcher::OnMusicButton);
    type.Operation("OnSoundButton", &AudioSwitcher::OnSoundButton);
    type.Operation("SwitchMusic", &AudioSwitcher::SwitchMusic);
    type.Operation("SwitchSound", &AudioSwitcher::SwitchSound);
}
ENGINE_REGISTER(AudioSwitcher);

void AudioSwitcher::Enabled() {
    if (_musicButton) _musicButton->OnClick.Add({this, &AudioSwitcher::OnMusicButton});
    if (_soundButton) _soundButton->OnClick.Add({this, &AudioSwitcher::OnSoundButton});
}

void AudioSwitcher::Started() {
    SwitchMusic(SaveController::Load(GameValues::MusicEnabled, true));
    SwitchSound(SaveController::Load(GameValues::SoundEnabled, true));
}

void AudioSwitcher::Disabled() {
    // Pairs with Enabled, which subscribes again each time. A handler left behind could run twice
    // for one click, and the two flips would cancel out.
    if (_musicButton) _musicButton->OnClick.RemoveAll(this);
    if (_soundButton) _soundButton->OnClick.RemoveAll(this);
}

void AudioSwitcher::OnMusicButton() {
    SwitchMusic(FlipSaved(GameValues::MusicEnabled));
}

void AudioSwitcher::OnSoundButton() {
    SwitchSound(FlipSaved(GameValues::SoundEnabled));
}

void AudioSwitcher::SwitchMusic(bool enable) {
    SoundManager::SetMuted(SoundTrack::Music, !enable);
    (enable ? OnMusicEnabled : OnMusicDisabled).Invoke();
}

void AudioSwitcher::SwitchSound(bool enable) {
    SoundManager::SetMuted(SoundTrack::Sfx, !enable);
    if (_switchUISfx) SoundManager::SetMuted(SoundTrack::UI, !enable);
    if (_switchAudioListener) {
        Service<AudioSystem>().ListenerPaused = !enable;
        // Switching on sets the volume to 1, whatever it was before.
        Service<AudioSystem>().ListenerVolume = enable ? 1 : 0;
    }
    (enable ? OnSoundEnabled : OnSoundDisabled).Invoke();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
