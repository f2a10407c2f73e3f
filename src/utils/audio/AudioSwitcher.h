#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace engine {
class Button;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The music and sound buttons of a settings screen. It applies the saved switches when it starts.
class AudioSwitcher : public engine::Component {
public:
    engine::Ref<engine::Button> _musicButton;
    engine::Ref<engine::Button> _soundButton;
    bool _switchUISfx = true;           ///< the sound switch also rules the interface track
    bool _switchAudioListener = false;  ///< the sound switch also pauses and silences the listener, and so the music
    engine::WiredEvent<> OnMusicEnabled;
    engine::WiredEvent<> OnMusicDisabled;
    engine::WiredEvent<> OnSoundEnabled;
    engine::WiredEvent<> OnSoundDisabled;

    /// Each flips its saved switch and applies it.
    void OnMusicButton();
    void OnSoundButton();

    /// These save nothing.
    void SwitchMusic(bool enable);
    void SwitchSound(bool enable);

    static void Describe(engine::Type<AudioSwitcher>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
