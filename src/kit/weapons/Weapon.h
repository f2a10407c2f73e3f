#pragma once

#include "kit/weapons/Equippable.h"
#include "kit/weapons/WeaponInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

/// Equipment that deals its definition's hit, and may knock equipment out of the target's hands.
class Weapon : public Equippable {
public:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    engine::WiredEvent<const helpful::DamageInfo&> OnDamage;
    engine::WiredEvent<engine::Ref<helpful::IDamagable>> OnDamageDamagable;

    void Initialize(SharedItem itemData) override;
    /// The holder's own colliders, which the weapon must not hit.
    virtual void SetIgnoreColliders(const Colliders& colliders) {}
    virtual void MakeDamage(helpful::IDamagable& objectToDamage, float damageMultiplier, engine::Vector3 direction,
                            engine::Vector3 position);

    static void Describe(engine::Type<Weapon>& type);

protected:
    bool OnUsing() override { return Equippable::OnUsing() && !_isPausing; }

    bool _isPausing = false;  ///< between two shots

private:
    helpful::WeaponInfo& Definition() const { return *Info().As<helpful::WeaponInfo>(); }
    void Disarm(helpful::IDamagable& target, engine::Vector3 push) const;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons;
}
