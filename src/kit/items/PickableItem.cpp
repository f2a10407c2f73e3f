/*
 * Carries an item record in the world, shows its models and hands it to an inventory. Setting a
 * record first refreshes the used-up flags and then starts loading the models, which are finished
 * later in a callback. A trigger or a direct call leads to PickupItem, which consults those flags
 * before it offers the record to the inventory.
 */
#include "kit/items/PickableItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/lifetime/Release.h"
#include "kit/weapons/WeaponInfo.h"
#include "utils/sensing/TriggerEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

using namespace engine;

using namespace ItemInfos;

void PickableItemHolder::Describe(Type<PickableItemHolder>& type) {
    type.Field("Holder", &PickableItemHolder::Holder);
    type.Field("AddBoxColliderToCreatedModel", &PickableItemHolder::AddBoxColliderToCreatedModel);
}

void PickableItem::Describe(Type<PickableItem>& type) {
    type.Field("_itemData", &PickableItem::_itemData);
    type.Field("_takeInInventoryType", &PickableItem::_takeInInventoryType);
    type.Field("_triggerEnterExitEvents", &PickableItem::_triggerEnterExitEvents);
    type.Field("_pickupOnTriggerEnter", &PickableItem::_pickupOnTriggerEnter);
    type.Field("_destroyOnPickup", &PickableItem::_destroyOnPickup);
    type.Field("_itemHolders", &PickableItem::_itemHolders);
    type.Field("_canBeThrown", &PickableItem::_canBeThrown);
    type.Field("_rigidbody", &PickableItem::_rigidbody);
    type.Field("_cantPickupOnNoCapacity", &PickableItem::_cantPickupOnNoCapacity);
    type.Field("_cantPickupOnNoAmmo", &PickableItem::_cantPickupOnNoAmmo);
    type.Field("OnItemCreated", &PickableItem::OnItemCreated);
    type.Field("OnItemPickedUp", &PickableItem::OnItemPickedUp);
    type.Field("OnNoCapacity", &PickableItem::OnNoCapacity);
    type.Field("OnNoAmmo", &PickableItem::OnNoAmmo);
    type.Operation("PickupItem", &PickableItem::PickupItem);
    type.Operation("Throw", &PickableItem::Throw);
    type.Operation("UpdateState", &PickableItem::UpdateState);
}
ENGINE_REGISTER(PickableItem);

void PickableItem::Enabled() {
    if (_triggerEnterExitEvents) _triggerEnterExitEvents->OnTargetEnterEvent.Add({this, &PickableItem::OnTargetEnter});
}

void PickableItem::Disabled() {
    // Undoes the subscription made in Enabled; without this, disabling and enabling again would
    // leave two handlers for one trigger.
    if (_triggerEnterExitEvents) _triggerEnterExitEvents->OnTargetEnterEvent.RemoveAll(this);
}

void PickableItem::SetItemData(SharedItem itemData) {
    if (!itemData) return;
    // The parameter holds its own pointer, so Created can pass _itemData itself to run the same
    // setup on the record from content.
    _itemData = std::move(itemData);
    UpdateState();
    InstantitateModels();
}

bool PickableItem::PickupItem(Ref<InventorySystem> inventory) {
    // A pick-up that was taken stays until the end of the frame, in which a second character may reach it.
    if (!inventory || IsDoomed()) return false;
    if ((_cantPickupOnNoCapacity && _noCapacity) || (_cantPickupOnNoAmmo && _noAmmo)) return false;
    // AddItem takes everything or nothing, so a refusal leaves the record whole and the pick-up
    // can be tried again. On success the record may have become a cell of the inventory, so its
    // amount no longer tells what was picked up.
    if (!inventory->AddItem(_itemData, _takeInInventoryType)) return false;

    // Listeners are told before the release, while the pick-up is still in place.
    OnItemPickedUp.Invoke(&inventory->GetSceneObject());
    if (_destroyOnPickup) helpful::HelpersAndExtensions::Release(this);
    return true;
}

void PickableItem::Throw(Vector3 force, ForceMode forceMode) {
    if (_canBeThrown) _rigidbody->AddForce(force, forceMode);
}

void PickableItem::UpdateState() {
    if (!_itemData) return;
    // The checks below dereference the record, which is why null is turned away first. The event
    // fires on each call that finds the item used up, not just on the first.
    if (IsOutOfCapacity()) {
        _noCapacity = true;
        OnNoCapacity.Invoke();
    }
    if (IsOutOfAmmo()) {
        _noAmmo = true;
        OnNoAmmo.Invoke();
    }
    GetTransform().SetRotation({});
    if (_itemData->Amount() <= 0) helpful::HelpersAndExtensions::Release(this);
}

void PickableItem::InstantitateModels() {
    // A record without a definition leaves both flags clear, so a later one can still start the
    // loading. Once loading has begun, a new record replaces the data but not the models.
    if (_instantiating || _instantiated || !_itemData || !_itemData->Info) return;
    _instantiating = true;
    for (const PickableItemHolder& holder : _itemHolders) {
        // The solid flag is captured by value because the callback may run after the loop has
        // moved on to another holder.
        const auto arrive = [this, isSolid = holder.AddBoxColliderToCreatedModel](Ref<SceneObject> model) {
            if (isSolid) MakeSolid(model);
        };
        const LoadBudget::Asker asker(*_itemData->Info, "_itemModel");
        _itemData->Info->ItemModel().InstantiateAsync(holder.Holder, {this, arrive});
    }
}

void PickableItem::OnTargetEnter(Ref<Collider> collider) {
    // A null inventory is refused inside PickupItem, so the result needs no check here.
    if (_pickupOnTriggerEnter) PickupItem(collider->Find<InventorySystem>());
}

// An item counts as used up only if its definition has a capacity and its record carries matching
// attributes; with either missing it stays usable.
bool PickableItem::IsOutOfCapacity() const {
    const auto info = _itemData->Info.As<EquippableInfo>();
    const auto record = _itemData->AttributesAs<EquippableAttributes>();
    return info && info->HasCapacity() && record && record->CapacityLeft <= 0;
}

// Both counts must be spent: 0 in reserve with 3 in the clip is still usable. Infinite ammo rules
// it out whatever the counts say.
bool PickableItem::IsOutOfAmmo() const {
    const auto info = _itemData->Info.As<helpful::ShootableInfo>();
    const auto record = _itemData->AttributesAs<ShootableAttributes>();
    return info && !info->InfinityAmmo() && record && record->Ammo <= 0 && record->AmmoInClip <= 0;
}

void PickableItem::MakeSolid(Ref<SceneObject> model) {
    const Ref<MeshRenderer> shape = model->FindInChildren<MeshRenderer>();
    // The bounds are local to the renderer's object, so the box goes there rather than on the
    // model's root, where a child's offset or scale would misplace it. Without a renderer the root
    // gets a box with its default shape.
    const Ref<BoxCollider> box = (shape ? shape->GetSceneObject() : *model).Add<BoxCollider>();
    if (shape) {
        box->SetCenter(shape->LocalBounds().Center);
        // Extents are half sizes: 0.5 along an axis gives a box 1 long.
        box->SetSize(shape->LocalBounds().Extents * 2);
    }
    if (_rigidbody) _rigidbody->SetMass(_itemData->Info->PickupItemMass().Value());

    _instantiating = false;
    _instantiated = true;
    // Raised last, so listeners find the box and the mass already set.
    OnItemCreated.Invoke();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory
