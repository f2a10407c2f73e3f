/*
 * Describes shop items and their prices to the content reader. Currency and template items each
 * extend ShopItemInfo, which extends ItemInfo, so a field added to a base reaches them as well.
 */
#include "kit/items/ShopItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

void ShopItemPrice::Describe(engine::Type<ShopItemPrice>& type) {
    type.Field("_currencyType", &ShopItemPrice::_currencyType);
    // This range also bounds the _value of CurrencyShopItemInfo, so changing it affects prices and
    // currency amounts together.
    type.Field("_priceValue", &ShopItemPrice::_priceValue, engine::ranges::Money);
    type.Field("_saveWatchedAdsCount", &ShopItemPrice::_saveWatchedAdsCount);
    type.Field("_nextBuyDelay", &ShopItemPrice::_nextBuyDelay, engine::ranges::Durations);
}

void ShopItemInfo::Describe(engine::Type<ShopItemInfo>& type) {
    type.Extends<ItemInfo>();
    // Prices are described by ShopItemPrice, which extends no other type and is not registered
    // here as the item classes are.
    type.Field("_itemPrices", &ShopItemInfo::_itemPrices);
    type.Field("_defaultItemState", &ShopItemInfo::_defaultItemState);
    type.Field("_saveNamePrefix", &ShopItemInfo::_saveNamePrefix);
}
ENGINE_REGISTER(ShopItemInfo);

void CurrencyShopItemInfo::Describe(engine::Type<CurrencyShopItemInfo>& type) {
    type.Extends<ShopItemInfo>();
    type.Field("_type", &CurrencyShopItemInfo::_type);
    type.Field("_value", &CurrencyShopItemInfo::_value, engine::ranges::Money);
}
ENGINE_REGISTER(CurrencyShopItemInfo);

void TemplateItemInfo::Describe(engine::Type<TemplateItemInfo>& type) {
    type.Extends<ShopItemInfo>();
    type.Field("_template", &TemplateItemInfo::_template);
}
ENGINE_REGISTER(TemplateItemInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
