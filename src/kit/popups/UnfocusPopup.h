#pragma once

#include "kit/popups/PopupUI.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups {

/// Freezes and silences the game while it is open. What something else has changed meanwhile is left as it is.
class UnfocusPopup : public PopupUI {
public:
    void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) override;
    void ClosePopup() override;

private:
    float _cachedTimeScale = 0;
    float _cachedAudioVolume = 0;
    bool _cachedAudioPause = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups
