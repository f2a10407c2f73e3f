#pragma once

#include "kit/items/ShopItemInfo.h"
#include "kit/levels/ItemView.h"
#include "kit/shop/ShopItem.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// A view's buy button for one currency.
class PriceButton {
public:
    engine::Ref<UI::ShopItem> ShopItem() const { return _shopItem; }
    helpful::CurrencyTypes CurrencyType() const { return _currencyType; }
    /// Shown when the item has a price in that currency.
    engine::Ref<engine::SceneObject> SceneObject() const { return _sceneObject; }
    engine::Ref<engine::Button> Button() const { return _button; }
    engine::Ref<engine::Text> Text() const { return _text; }

    static void Describe(engine::Type<PriceButton>& type);

private:
    engine::Ref<UI::ShopItem> _shopItem;
    helpful::CurrencyTypes _currencyType = helpful::CurrencyTypes::Real;
    engine::Ref<engine::SceneObject> _sceneObject;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
};

/// How a view looks in one state.
struct ShopItemStateObject {
    helpful::ShopItemState ItemState = helpful::ShopItemState::NotPurchased;
    engine::WiredEvent<> OnStateActivated;
    engine::WiredEvent<> OnStateDeactivated;

    static void Describe(engine::Type<ShopItemStateObject>& type);
};

/// Shows a shop item with its prices, and keeps its state: for sale, owned, or the one that is selected.
class ShopItemView : public ItemView {
public:
    engine::WiredEvent<engine::Ref<ShopItemView>> OnPurchased;

    /// Throws for an item of another kind.
    const helpful::ShopItemInfo& ShopItemInfo() const { return *ItemInfo().As<helpful::ShopItemInfo>(); }
    engine::Ref<engine::Button> SelectButton() const { return _selectButton; }
    const std::vector<PriceButton>& PriceButtons() const { return _priceButtons; }

    /// Does nothing for an item that is not owned.
    void Select();
    void UpdateState();

    static void Describe(engine::Type<ShopItemView>& type);

protected:
    void OnOnEnable() override;
    void OnOnDisable() override;
    engine::Routine SetDataRoutine(Item itemInfo, bool initialize) override;

private:
    void Offer(const helpful::ShopItemPrice& price, const PriceButton& button) const;
    void ChangeState(helpful::ShopItemState state);
    void OnShopItemSelected(engine::Ref<helpful::ShopItemInfo> shopItemInfo);
    void OnPurchase(helpful::CurrencyTypes currencyType, std::string productName, int priceValue);
    static void OnCurrencyPurchase(const helpful::CurrencyShopItemInfo& info);

    std::vector<PriceButton> _priceButtons;
    bool _changeStateOnPurchase = false;  ///< off, the view neither keeps states nor credits a currency pack
    engine::Ref<engine::Button> _selectButton;
    std::vector<ShopItemStateObject> _shopItemStateObject{{helpful::ShopItemState::NotPurchased, {}, {}},
                                                          {helpful::ShopItemState::Purchased, {}, {}},
                                                          {helpful::ShopItemState::Selected, {}, {}}};
    bool _selectedOnPurchased = true;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
