/*
 * Saves the time scale and the listener's volume and pause state when first initialised, then sets
 * the scale and volume to zero. Closing puts scale and volume back if they still stand at zero.
 */
#include "kit/popups/UnfocusPopup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/feedback/TimeScaleManager.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups {

using engine::Time;

void UnfocusPopup::InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) {
    auto& timeScale = engine::Service<engine::TimeScaleManager>();
    auto& audio = engine::Service<engine::AudioSystem>();
    // Shown again while open, it would only find its own frozen values.
    if (!_popupInfo) {
        // A zero scale or a timed request is no state to return to, so 1 is saved instead; a plain
        // 0.5 is saved as 0.5.
        _cachedTimeScale = Time::Scale() == 0 || timeScale.HasTimedRequest() ? 1 : Time::Scale();
        _cachedAudioVolume = audio.ListenerVolume == 0 ? 1 : audio.ListenerVolume;
        _cachedAudioPause = audio.ListenerPaused;
    }
    PopupUI::InitializePopup(popupInfo, args);
    timeScale.Set(0);
    audio.ListenerVolume = 0;
    audio.ListenerPaused = false;
}

void UnfocusPopup::ClosePopup() {
    // A second call would write the saved values over whatever the game has set since.
    if (IsClosing()) return;
    auto& audio = engine::Service<engine::AudioSystem>();
    if (Time::Scale() == 0 && _cachedTimeScale != 0) engine::Service<engine::TimeScaleManager>().Set(_cachedTimeScale);
    if (audio.ListenerVolume == 0) audio.ListenerVolume = _cachedAudioVolume;
    audio.ListenerPaused = _cachedAudioPause;
    PopupUI::ClosePopup();
}
ENGINE_REGISTER(UnfocusPopup);

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups
