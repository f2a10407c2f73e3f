#pragma once

#include "foundation/timers/TimersController.h"
#include "kit/items/EquipmentSlots.h"
#include "kit/items/ShopItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// An item that can be carried.
class InventoryItemInfo : public TemplateItemInfo {
public:
    /// Stackable units share a cell, and have no record of their own.
    bool Stackable() const { return _stackable; }
    int MaxStackSize() const { return _maxStackSize; }
    /// kg
    const helpful::FloatValue& PickupItemMass() const { return _pickupItemMass; }
    /// What a drop leaves in the world.
    helpful::FastAssetReferenceSceneObject& PickupItemTemplate() { return Template(); }

    static void Describe(engine::Type<InventoryItemInfo>& type);

private:
    bool _stackable = false;
    int _maxStackSize = 1;
    helpful::FloatValue _pickupItemMass = 1;
};

/// An item that can be worn or held, and used.
class EquippableInfo : public InventoryItemInfo {
public:
    EquipmentSlots EquipmentSlot() const { return _equipmentSlot; }
    bool IsReloadable() const { return _isReloadable; }
    const helpful::TimerInfo& ReloadTime() const { return _reloadTime; }
    /// Use is then refused once the item has no capacity left.
    bool HasCapacity() const { return _hasCapacity; }
    float Capacity() const { return _capacity; }

    // For whoever holds the item; the kit itself reads none of these.
    helpful::FastAssetReferenceSceneObject& EquipmentTemplate() { return _equipmentTemplate; }
    bool UseReloadAnimationTime() const { return _useReloadAnimationTime; }
    bool StopMovementOnUse() const { return _stopMovementOnUse; }
    const helpful::TimerInfo& MinUseTime() const { return _minUseTime; }

    static void Describe(engine::Type<EquippableInfo>& type);

private:
    helpful::FastAssetReferenceSceneObject _equipmentTemplate;
    EquipmentSlots _equipmentSlot{};
    bool _isReloadable = false;
    helpful::TimerInfo _reloadTime;
    bool _useReloadAnimationTime = false;
    bool _hasCapacity = false;
    float _capacity = 0;
    bool _stopMovementOnUse = false;
    helpful::TimerInfo _minUseTime;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
