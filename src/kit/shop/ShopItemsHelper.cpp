/*
 * Keeps each shop item's state in the save as the name of its enum value, under a key built from
 * the item's prefix and ID.
 */
#include "kit/shop/ShopItemsHelper.h"

#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

using namespace engine;

using helpful::SaveController;
using helpful::ShopItemState;

std::string ShopItemsHelper::GetShopItemSaveName(const ShopItemInfo& item) {
    return fmt::format("{}_{}", EnumName(item.SaveNamePrefix()), item.ID());
}

bool ShopItemsHelper::IsShopItemStateExist(const ShopItemInfo& item) {
    return SaveController::KeyExists(GetShopItemSaveName(item));
}

void ShopItemsHelper::SaveShopItemState(const ShopItemInfo& item, ShopItemState state) {
    // Saving the name lets the enum be reordered freely, but renaming a value makes older saves of
    // it read as `NotPurchased`.
    SaveController::Save(GetShopItemSaveName(item), EnumName(state));
}

ShopItemState ShopItemsHelper::GetShopItemState(const ShopItemInfo& item) {
    return ParseEnum<ShopItemState>(SaveController::Load(GetShopItemSaveName(item), ""))
        .value_or(ShopItemState::NotPurchased);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
