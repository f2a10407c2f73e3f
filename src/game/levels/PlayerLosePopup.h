#pragma once

#include "game/levels/GameInfo.h"
#include "kit/popups/PopupUI.h"
#include "kit/shop/ShopItem.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups {

/// A loss screen that sells a skip of the current level. Closing it, either way, reloads the scene.
class PlayerLosePopup : public PopupUI {
public:
    void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) override;
    void ClosePopup() override;

    static void Describe(engine::Type<PlayerLosePopup>& type);

protected:
    void Destroyed() override;

private:
    void OnLevelSkipPurchased(helpful::CurrencyTypes currencyType, std::string productName, int productPrice);

    engine::Ref<Scripts::DataAssets::GameInfo> _gameInfo;
    engine::Ref<Inventory::UI::ShopItem> _shopItem;
    bool _goesWithScene = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups
