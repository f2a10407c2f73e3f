#pragma once

#include <cstdint>
#include <vector>

#include "kit/items/ItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// One way to pay for a shop item.
class ShopItemPrice {
public:
    helpful::CurrencyTypes CurrencyType() const { return _currencyType; }
    /// An amount of the currency, or a number of adverts to watch.
    int PriceValue() const { return _priceValue; }
    bool SaveWatchedAdsCount() const { return _saveWatchedAdsCount; }
    /// Seconds after a purchase before the next one.
    std::int64_t NextBuyDelay() const { return _nextBuyDelay; }

    static void Describe(engine::Type<ShopItemPrice>& type);

private:
    helpful::CurrencyTypes _currencyType = helpful::CurrencyTypes::Real;
    int _priceValue = 0;
    bool _saveWatchedAdsCount = true;
    std::int64_t _nextBuyDelay = 0;
};

/// An item that can be bought.
class ShopItemInfo : public ItemInfo {
public:
    const std::vector<ShopItemPrice>& ItemPrices() const { return _itemPrices; }
    helpful::ShopItemState DefaultItemState() const { return _defaultItemState; }
    /// The first half of the key under which its state is saved.
    helpful::GameValues SaveNamePrefix() const { return _saveNamePrefix; }

    static void Describe(engine::Type<ShopItemInfo>& type);

private:
    std::vector<ShopItemPrice> _itemPrices;
    helpful::ShopItemState _defaultItemState = helpful::ShopItemState::NotPurchased;
    helpful::GameValues _saveNamePrefix{};
};

/// A pack of currency.
class CurrencyShopItemInfo : public ShopItemInfo {
public:
    helpful::CurrencyTypes Type() const { return _type; }
    int Value() const { return _value; }

    static void Describe(engine::Type<CurrencyShopItemInfo>& type);

private:
    helpful::CurrencyTypes _type = helpful::CurrencyTypes::Real;
    int _value = 0;
};

/// A shop item that has a shape in the world.
class TemplateItemInfo : public ShopItemInfo {
public:
    helpful::FastAssetReferenceSceneObject& Template() { return _template; }

    static void Describe(engine::Type<TemplateItemInfo>& type);

private:
    helpful::FastAssetReferenceSceneObject _template;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
