/*
 * Maps the common item fields to their content keys.
 */
#include "kit/items/ItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

void ItemInfo::Describe(engine::Type<ItemInfo>& type) {
    type.Extends<NotUnloadableDataAsset>();
    // Content finds a field by the string given here, so these two are written without the
    // underscore that their members have.
    type.Field("ID", &ItemInfo::_id);
    type.Field("Name", &ItemInfo::_name);
    type.Field("_localizedName", &ItemInfo::_localizedName);
    type.Field("_itemImage", &ItemInfo::_itemImage);
    type.Field("_itemModel", &ItemInfo::_itemModel);
    type.Field("_gameValue", &ItemInfo::_gameValue);
}
ENGINE_REGISTER(ItemInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
