#pragma once

#include "kit/items/ShopItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// The saved state of each shop item.
class ShopItemsHelper {
public:
    static std::string GetShopItemSaveName(const ShopItemInfo& item);
    static bool IsShopItemStateExist(const ShopItemInfo& item);
    static void SaveShopItemState(const ShopItemInfo& item, helpful::ShopItemState state);
    /// `NotPurchased` when nothing, or nothing readable, is saved.
    static helpful::ShopItemState GetShopItemState(const ShopItemInfo& item);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
