#pragma once

#include "kit/popups/PopupUI.h"

namespace engine {
class Button;
}

namespace Tavrolin::Scripts::UI::Popups {

/// The pause menu. It freezes the game, and refuses to open in slow motion.
class PausePopup : public helpful::PopupUI {
public:
    void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) override;
    /// Ignored while the levels list lies over it.
    void ClosePopup() override;

    void OnContinueButtonClick() { ClosePopup(); }
    void OnRestartButtonClick();
    void OnLevelsButtonClick();
    void OnGiveUpButtonClick();

    static void Describe(engine::Type<PausePopup>& type);

private:
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Button> _levelsButton;
    engine::Ref<engine::Button> _giveUpButton;

    bool _levelsPopupOpened = false;
    bool _triggerGameplayStart = true;
    bool _frozeGame = false;
};

}  // namespace Tavrolin::Scripts::UI::Popups
