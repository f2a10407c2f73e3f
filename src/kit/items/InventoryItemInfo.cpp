#include "kit/items/InventoryItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

using namespace engine;

void InventoryItemInfo::Describe(Type<InventoryItemInfo>& type) {
    type.Extends<TemplateItemInfo>();
    type.Field("_stackable", &InventoryItemInfo::_stackable);
    type.Field("_maxStackSize", &InventoryItemInfo::_maxStackSize, ranges::Counts);
    // kg: the body that a drop leaves must weigh something.
    type.Field("_pickupItemMass", &InventoryItemInfo::_pickupItemMass, ValueRange{0.001, ranges::Masses.High});
}
ENGINE_REGISTER(InventoryItemInfo);

void EquippableInfo::Describe(Type<EquippableInfo>& type) {
    type.Extends<InventoryItemInfo>();
    type.Field("_equipmentTemplate", &EquippableInfo::_equipmentTemplate);
    type.Field("_equipmentSlot", &EquippableInfo::_equipmentSlot);
    type.Field("_isReloadable", &EquippableInfo::_isReloadable);
    type.Field("_reloadTime", &EquippableInfo::_reloadTime);
    type.Field("_useReloadAnimationTime", &EquippableInfo::_useReloadAnimationTime);
    type.Field("_hasCapacity", &EquippableInfo::_hasCapacity);
    type.Field("_capacity", &EquippableInfo::_capacity, ValueRange{0, ranges::Counts.High});
    type.Field("_stopMovementOnUse", &EquippableInfo::_stopMovementOnUse);
    type.Field("_minUseTime", &EquippableInfo::_minUseTime);
}
ENGINE_REGISTER(EquippableInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
