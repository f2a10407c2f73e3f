#include "kit/items/InventoryItemInfo.h"

#include "engine/content/ReferenceKind.h"
#include "kit/items/PickableItem.h"
#include "kit/weapons/Equippable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

using namespace engine;

namespace {

/// A dropped item is handed to the pickable item in its copy, which is then thrown.
constexpr ReferenceKind PickupTemplate = CopiedHolding<PickableItem>("an item to pick up");
/// What is held is the equipment on the copy's top object.
constexpr ReferenceKind HeldEquipment = CopiedWith<Items::Equippable>("equipment to hold");

}  // namespace

void InventoryItemInfo::Describe(Type<InventoryItemInfo>& type) {
    type.Extends<TemplateItemInfo>();
    // A shop item's template is any shape, but an item that can be carried drops as a pickup.
    type.Notation("_template", [](InventoryItemInfo& info, const Node& node, Reader& reader) {
        Codec<helpful::FastAssetReferenceSceneObject>::Read(info.Template(), node, reader);
        reader.CheckKind(info.Template().Reference(), PickupTemplate, node.Key(), node);
    });
    type.Field("_stackable", &InventoryItemInfo::_stackable);
    type.Field("_maxStackSize", &InventoryItemInfo::_maxStackSize, ranges::Counts);
    // kg: the body that a drop leaves must weigh something.
    type.Field("_pickupItemMass", &InventoryItemInfo::_pickupItemMass, ValueRange{0.001, ranges::Masses.High});
}
ENGINE_REGISTER(InventoryItemInfo);

void EquippableInfo::Describe(Type<EquippableInfo>& type) {
    type.Extends<InventoryItemInfo>();
    type.Field("_equipmentTemplate", &EquippableInfo::_equipmentTemplate).Kind(HeldEquipment);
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
