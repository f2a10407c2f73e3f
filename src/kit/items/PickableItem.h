#pragma once

#include "kit/items/InventorySystem.h"

namespace engine {
class RigidBody;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
class TriggerEnterExitEvents;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

/// A place where a pick-up shows its item's model.
struct PickableItemHolder {
    engine::Ref<engine::Transform> Holder;
    bool AddBoxColliderToCreatedModel = false;  ///< also gives the body the item's mass

    static void Describe(engine::Type<PickableItemHolder>& type);
};

/// An item lying in the world, which goes into the inventory of whoever walks into it.
class PickableItem : public engine::Component {
public:
    engine::WiredEvent<> OnItemCreated;
    engine::WiredEvent<engine::Ref<engine::SceneObject>> OnItemPickedUp;  ///< with the inventory's object
    engine::WiredEvent<> OnNoCapacity;
    engine::WiredEvent<> OnNoAmmo;

    const SharedItem& ItemData() const { return _itemData; }
    /// A missing record is ignored.
    void SetItemData(SharedItem itemData);

    // Once set, these stay set.
    bool NoCapacity() const { return _noCapacity; }
    bool NoAmmo() const { return _noAmmo; }

    bool PickupItem(engine::Ref<InventorySystem> inventory);
    void Throw(engine::Vector3 force, engine::ForceMode forceMode);
    /// Notes an item that is used up, stands the pick-up upright, and removes it if it holds no units.
    void UpdateState();
    /// Works only once.
    void InstantitateModels();

    static void Describe(engine::Type<PickableItem>& type);

protected:
    void Created() override { SetItemData(_itemData); }
    void Enabled() override;
    void Disabled() override;

private:
    void OnTargetEnter(engine::Ref<engine::Collider> collider);
    bool IsOutOfCapacity() const;
    bool IsOutOfAmmo() const;
    void MakeSolid(engine::Ref<engine::SceneObject> model);

    SharedItem _itemData;
    InventoryType _takeInInventoryType = InventoryType::Main;
    engine::Ref<Utils::TriggerEnterExitEvents> _triggerEnterExitEvents;
    bool _pickupOnTriggerEnter = false;
    bool _destroyOnPickup = false;
    std::vector<PickableItemHolder> _itemHolders;
    bool _canBeThrown = false;
    engine::Ref<engine::RigidBody> _rigidbody;
    bool _cantPickupOnNoCapacity = false;
    bool _cantPickupOnNoAmmo = false;

    bool _noCapacity = false;
    bool _noAmmo = false;
    bool _instantiating = false;
    bool _instantiated = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory
