/*
 * Describes and registers the concrete item lists.
 */
#include "kit/items/ItemInfoList.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists {

void ItemInfoList::Describe(engine::Type<ItemInfoList>& type) {
    type.Extends<IdentifiedList>();
    type.Field("_orderByID", &ItemInfoList::_orderByID);
}
ENGINE_REGISTER(ItemInfoList);
// It declares no Describe, so lookup finds the one inherited from IdentifiedList.
ENGINE_REGISTER(ShopItemInfoList);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists
