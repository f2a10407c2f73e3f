/*
 * Offers a level skip after a loss and reloads the scene on closing. A purchase clears the loss
 * count and completes the level first, then takes the same closing path as a dismissal. When the
 * popup is destroyed other than on request, no reload is started.
 */
#include "game/levels/PlayerLosePopup.h"

#include "foundation/saving/SaveController.h"
#include "utils/scene_loading/SceneLoader.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups {

using namespace engine;

void PlayerLosePopup::Describe(Type<PlayerLosePopup>& type) {
    type.Extends<PopupUI>();
    type.Field("_gameInfo", &PlayerLosePopup::_gameInfo);
    type.Field("_shopItem", &PlayerLosePopup::_shopItem);
}
ENGINE_REGISTER(PlayerLosePopup);

void PlayerLosePopup::InitializePopup(Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) {
    PopupUI::InitializePopup(popupInfo, args);
    // Removing before adding keeps a single handler if the popup is initialized again, so one
    // purchase completes one level. The base call may already have led to closing, in which case
    // none is added.
    _shopItem->OnPurchaseSuccess.RemoveAll(this);
    if (!IsClosing()) _shopItem->OnPurchaseSuccess.Add({this, &PlayerLosePopup::OnLevelSkipPurchased});
}

void PlayerLosePopup::ClosePopup() {
    // A second close stops here and does not reload the scene again.
    if (IsClosing()) return;
    if (_shopItem) _shopItem->OnPurchaseSuccess.RemoveAll(this);
    if (!_goesWithScene) helpful::SceneLoader::Instance()->ReloadScene(false);
    PopupUI::ClosePopup();
}

void PlayerLosePopup::Destroyed() {
    // Recorded before the base teardown, so that a `ClosePopup` reached from there already sees
    // it.
    _goesWithScene = WhyDestroyed() != DestroyReason::Requested;
    PopupUI::Destroyed();
}

void PlayerLosePopup::OnLevelSkipPurchased(helpful::CurrencyTypes, std::string, int) {
    helpful::SaveController::Save(helpful::GameValues::LosesCount, 0);
    if (!_gameInfo->LevelItemInfo) _gameInfo->SelectLastOpenedLevel();  // no level has been played since the launch
    _gameInfo->CompleteLevel();
    ClosePopup();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups
