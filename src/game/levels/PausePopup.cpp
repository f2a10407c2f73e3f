/*
 * Stops time while the pause menu is open and routes its buttons. Opening freezes the game and
 * attaches the click handlers; closing undoes both, but only if this popup did the freezing. While
 * the levels list is open, a flag holds the menu in place until the list reports its close.
 */
#include "game/levels/PausePopup.h"

#include "engine/feedback/TimeScaleManager.h"
#include "engine/ui/Button.h"
#include "game/levels/RunFlow.h"
#include "kit/popups/PopupUIManager.h"
#include "utils/scene_loading/SceneLoader.h"

namespace Tavrolin::Scripts::UI::Popups {

using namespace engine;
using helpful::PopupNames;
using helpful::SceneLoader;

void PausePopup::Describe(Type<PausePopup>& type) {
    type.Extends<PopupUI>();
    type.Field("_continueButton", &PausePopup::_continueButton);
    type.Field("_restartButton", &PausePopup::_restartButton);
    type.Field("_levelsButton", &PausePopup::_levelsButton);
    type.Field("_giveUpButton", &PausePopup::_giveUpButton);
}
ENGINE_REGISTER(PausePopup);

void PausePopup::InitializePopup(Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) {
    _triggerGameplayStart = true;
    // A popup that already has its info is set up, and going on would attach the click handlers
    // twice.
    if (_popupInfo) return;
    PopupUI::InitializePopup(popupInfo, args);
    // Closing here comes before the freeze, so `_frozeGame` is still false and a running slow
    // motion, say at 0.3, keeps its scale.
    if (Time::Scale() < 1) return ClosePopup();

    Service<TimeScaleManager>().Set(0);
    _frozeGame = true;
    _continueButton->OnClick.Add({this, &PausePopup::OnContinueButtonClick});
    _restartButton->OnClick.Add({this, &PausePopup::OnRestartButtonClick});
    if (_levelsButton) _levelsButton->OnClick.Add({this, &PausePopup::OnLevelsButtonClick});
    _giveUpButton->OnClick.Add({this, &PausePopup::OnGiveUpButtonClick});
}

void PausePopup::ClosePopup() {
    if (_levelsPopupOpened) return;
    // The exchange lets one freeze be undone once; a repeated close does not touch the time scale
    // again.
    if (std::exchange(_frozeGame, false)) Service<TimeScaleManager>().Set(1);
    // The levels button is optional, hence the null check.
    for (const Ref<Button>& button : {_continueButton, _restartButton, _levelsButton, _giveUpButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    PopupUI::ClosePopup();
}

void PausePopup::OnRestartButtonClick() {
    SceneLoader::Instance()->ReloadScene(true);
}

void PausePopup::OnLevelsButtonClick() {
    // Raised before the list is shown, so that a close request arriving from then on is ignored
    // until the callback below lowers it.
    _levelsPopupOpened = true;
    ::Game::RunFlow::ShowPopup(PopupNames::LevelsPopup);
    helpful::PopupUIManager::Instance()->ListenToPopupClose(PopupNames::LevelsPopup,
                                                            {this, [this] { _levelsPopupOpened = false; }});
}

void PausePopup::OnGiveUpButtonClick() {
    _triggerGameplayStart = false;
    SceneLoader::Instance()->LoadScene(::Game::RunFlow::MenuSceneIndex, false);
}

}  // namespace Tavrolin::Scripts::UI::Popups
