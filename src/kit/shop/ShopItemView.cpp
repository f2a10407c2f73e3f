/*
 * Offers a shop item's prices on buy buttons and moves its saved state between for sale, owned and
 * selected. Setting the data configures a `ShopItem` for each matching price; its success event
 * leads back here, where the new state is saved and shown. Views do not know one another: a
 * selection is broadcast, and the view that held it until then steps back to `Purchased`. The
 * state is read from the save whenever it is needed, so the view holds no copy that could go
 * stale.
 */
#include "kit/shop/ShopItemView.h"

#include "foundation/events/EventController.h"
#include "kit/shop/CurrencyHelper.h"
#include "kit/shop/ShopItemsHelper.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

using namespace engine;

using helpful::CurrencyHelper;
using helpful::DefaultEventMessage;
using helpful::EventController;
using helpful::ShopItemsHelper;
using helpful::ShopItemState;

void PriceButton::Describe(Type<PriceButton>& type) {
    type.Field("_shopItem", &PriceButton::_shopItem);
    type.Field("_currencyType", &PriceButton::_currencyType);
    type.Field("_sceneObject", &PriceButton::_sceneObject);
    type.Field("_button", &PriceButton::_button);
    type.Field("_text", &PriceButton::_text);
}

void ShopItemStateObject::Describe(Type<ShopItemStateObject>& type) {
    type.Field("ItemState", &ShopItemStateObject::ItemState);
    type.Field("OnStateActivated", &ShopItemStateObject::OnStateActivated);
    type.Field("OnStateDeactivated", &ShopItemStateObject::OnStateDeactivated);
}

void ShopItemView::Describe(Type<ShopItemView>& type) {
    type.Extends<ItemView>();
    type.Field("_priceButtons", &ShopItemView::_priceButtons);
    type.Field("_changeStateOnPurchase", &ShopItemView::_changeStateOnPurchase);
    type.Field("_selectButton", &ShopItemView::_selectButton);
    type.Field("_shopItemStateObject", &ShopItemView::_shopItemStateObject);
    type.Field("_selectedOnPurchased", &ShopItemView::_selectedOnPurchased);
    type.Field("OnPurchased", &ShopItemView::OnPurchased);
    type.Operation("Select", &ShopItemView::Select);
    type.Operation("UpdateState", &ShopItemView::UpdateState);
}
ENGINE_REGISTER(ShopItemView);

void ShopItemView::OnOnEnable() {
    EventController::AddListener(DefaultEventMessage::OnShopItemSelected, this, &ShopItemView::OnShopItemSelected);
    for (const PriceButton& button : _priceButtons)
        button.ShopItem()->OnPurchaseSuccess.Add({this, &ShopItemView::OnPurchase});
    if (_selectButton) _selectButton->OnClick.Add({this, &ShopItemView::Select});
}

void ShopItemView::OnOnDisable() {
    EventController::RemoveListener(DefaultEventMessage::OnShopItemSelected, this, &ShopItemView::OnShopItemSelected);
    // A button's `ShopItem` may already be gone when the view is disabled, hence the check.
    for (const PriceButton& button : _priceButtons)
        if (button.ShopItem()) button.ShopItem()->OnPurchaseSuccess.RemoveAll(this);
    if (_selectButton) _selectButton->OnClick.RemoveAll(this);
}

// The base routine has to finish first, because `ShopItemInfo()` reads the item of this view. The
// base is passed false whatever the caller asked for, and `_isInitialized` is raised here only
// once prices and state are in place.
Routine ShopItemView::SetDataRoutine(Item itemInfo, bool) {
    co_await ItemView::SetDataRoutine(itemInfo, false);
    const helpful::ShopItemInfo& item = ShopItemInfo();

    // Everything is hidden before the offers are made, so a button used by the previous item does
    // not stay visible when the new one has no price in that currency.
    for (const PriceButton& button : _priceButtons) button.SceneObject()->SetActive(false);
    for (const helpful::ShopItemPrice& price : item.ItemPrices()) {
        for (const PriceButton& button : _priceButtons)
            if (button.CurrencyType() == price.CurrencyType()) Offer(price, button);
    }

    // The default is written only when nothing is saved, so showing an item again does not reset
    // what the player owns. It has to precede `UpdateState`, as a missing save would read as
    // `NotPurchased` whatever the default is.
    if (!ShopItemsHelper::IsShopItemStateExist(item)) ShopItemsHelper::SaveShopItemState(item, item.DefaultItemState());
    UpdateState();
    _isInitialized = true;
}

void ShopItemView::Offer(const helpful::ShopItemPrice& price, const PriceButton& button) const {
    button.SceneObject()->SetActive(true);
    ShopItem& offer = *button.ShopItem();
    // Without a button or text of its own, the price button leaves the `ShopItem` with those it
    // already has.
    if (button.Button()) offer.BuyButton = button.Button();
    if (button.Text()) offer.PriceAmountText = button.Text();
    offer.CurrencyType = price.CurrencyType();
    offer.PriceValue = price.PriceValue();
    offer.NextBuyDelay = price.NextBuyDelay();
    offer.AdsItemID = price.SaveWatchedAdsCount() ? fmt::format("{}_{}", ItemInfo()->ID(), ItemInfo()->Name()) : "";
    // This comes last because it works from the fields set above.
    offer.Initialize();
}

void ShopItemView::Select() {
    if (!_changeStateOnPurchase || ShopItemsHelper::GetShopItemState(ShopItemInfo()) == ShopItemState::NotPurchased)
        return;
    ChangeState(ShopItemState::Selected);
}

void ShopItemView::UpdateState() {
    if (!_changeStateOnPurchase) return;
    const ShopItemState state = ShopItemsHelper::GetShopItemState(ShopItemInfo());
    // Each entry gets one of its two events, in list order. If two entries drive the same scene
    // object, the later one decides how it looks.
    for (const ShopItemStateObject& look : _shopItemStateObject)
        (look.ItemState == state ? look.OnStateActivated : look.OnStateDeactivated).Invoke();
}

// Saving comes before the broadcast, so a listener that reads the state finds the new one. Only
// `Selected` is broadcast; the step back to `Purchased` is not, which ends the exchange after one
// round.
void ShopItemView::ChangeState(ShopItemState state) {
    ShopItemsHelper::SaveShopItemState(ShopItemInfo(), state);
    if (state == ShopItemState::Selected)
        EventController::Invoke(DefaultEventMessage::OnShopItemSelected, ItemInfo().As<helpful::ShopItemInfo>());
    UpdateState();
}

// The view that sent the event hears it too, and the comparison of IDs keeps it from undoing its
// own selection. If A is selected and B is chosen, A's view saves `Purchased`, while a view whose
// item is not owned changes nothing.
void ShopItemView::OnShopItemSelected(Ref<helpful::ShopItemInfo> shopItemInfo) {
    if (!_changeStateOnPurchase || !ItemInfo() || shopItemInfo->ID() == ItemInfo()->ID()) return;
    if (ShopItemsHelper::GetShopItemState(ShopItemInfo()) == ShopItemState::Selected)
        ChangeState(ShopItemState::Purchased);
}

void ShopItemView::OnPurchase(helpful::CurrencyTypes, std::string, int) {
    if (!_changeStateOnPurchase) return;
    // The cast gives null for anything but a currency pack. The credit is made before
    // `OnPurchased`, so its listeners find the purse already filled.
    if (const auto pack = ItemInfo().As<helpful::CurrencyShopItemInfo>()) OnCurrencyPurchase(*pack);
    ChangeState(_selectedOnPurchased ? ShopItemState::Selected : ShopItemState::Purchased);
    OnPurchased.Invoke(this);
}

void ShopItemView::OnCurrencyPurchase(const helpful::CurrencyShopItemInfo& info) {
    CurrencyHelper::SaveAndShow(info.Type(), CurrencyHelper::GetCurrency(info.Type()) + info.Value(), true);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
