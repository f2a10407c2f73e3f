/*
 * Deals a weapon's hit and tells listeners about it. MakeDamage names this weapon as the dealer in
 * the definition's damager info, applies the hit, disarms the target if the definition asks for
 * it, and then fires both events, so listeners run after any drops. Disarm drops the target's
 * equipped items that lie inside the configured slot.
 */
#include "kit/weapons/Weapon.h"

#include "kit/items/InventorySystem.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

using namespace engine;

using namespace helpful;

void Weapon::Describe(Type<Weapon>& type) {
    type.Extends<Equippable>();
    type.Field("OnDamage", &Weapon::OnDamage);
    type.Field("OnDamageDamagable", &Weapon::OnDamageDamagable);
}
ENGINE_REGISTER(Weapon);

void Weapon::Initialize(SharedItem itemData) {
    Bind<WeaponInfo, WeaponAttributes>(itemData);
}

void Weapon::MakeDamage(IDamagable& objectToDamage, float damageMultiplier, Vector3 direction, Vector3 position) {
    DamagerInfo& dealer = Definition().DamagerInfo();
    dealer.Damager = &GetSceneObject();
    const DamageInfo hit = dealer.MakeDamage(objectToDamage, damageMultiplier, direction, position);
    // The multiplier scales the push too: with a multiplier of 2 and a drop force of 3, items are
    // pushed with 6 times `direction`.
    if (Definition().DropEquipmentOnDamage()) Disarm(objectToDamage, direction * damageMultiplier);
    OnDamage.Invoke(hit);
    OnDamageDamagable.Invoke(&objectToDamage);
}

void Weapon::Disarm(IDamagable& target, Vector3 push) const {
    const Ref<InventorySystem> inventory = target.SceneObject().Find<InventorySystem>();
    if (!inventory || !inventory->Inventories.contains(InventoryType::Equipment)) return;

    const WeaponInfo& info = Definition();
    const InventorySystem::Cells equipped = inventory->Inventories.at(InventoryType::Equipment);  // drops change them
    for (const SharedItem& item : equipped) {
        // Empty cells, used-up stacks and items without a slot are passed over; the last check
        // also guards the dereference of Slot() below.
        if (!item || item->Amount() == 0 || !item->Slot()) continue;
        if (!LiesInside(*item->Slot(), info.EquipmentSlotToDrop())) continue;
        inventory->DropItem(item, InventoryType::Equipment, {}, InventorySystem::NoRotation,
                            push * info.DropForce().Value(), info.DropForceMode());
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
