#pragma once

#include "kit/weapons/Weapon.h"

namespace engine {
class RigidBody;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
class ColliderTriggerObjectsContainer;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

/// A weapon that switches a zone on after a wind-up and hurts all that is inside. Its reload time spaces the attacks.
class Melee : public Weapon {
public:
    void Initialize(SharedItem itemData) override;
    void SetIgnoreColliders(const Colliders& colliders) override;
    /// Wind-ups that have come to an attack. A holder that owes a press a whole swing waits for the next one.
    int AttacksBegun() const { return _attacksBegun; }
    /// An attack is under way that ends by itself; stopping use now would cut it short.
    bool IsAttacking() const { return _isTimedAttack; }

    static void Describe(engine::Type<Melee>& type);

protected:
    void OnAwake() override;
    bool OnUsing() override;
    void OnStopUsing() override;

    virtual void Attack();
    virtual engine::Routine AttackingRoutine();

private:
    helpful::MeleeInfo& Definition() const { return *Info().As<helpful::MeleeInfo>(); }
    void WindUp();
    void EndAttack();
    void Strike(engine::Ref<engine::Collider> collider);

    engine::Ref<Utils::ColliderTriggerObjectsContainer> _triggerObjectsContainer;
    engine::Ref<engine::RigidBody> _attackZoneRigidbody;  ///< detects collisions only during an attack
    helpful::Effect _onDamageFX;
    bool _useCustomWeaponOrigin = false;  ///< otherwise its own transform is the origin
    engine::Ref<engine::Transform> _weaponOrigin;

    int _attackDelayTimerID = 0;
    int _attackTimerID = 0;
    engine::RoutineHandle _attacking;
    bool _isWindingUp = false;
    bool _isTimedAttack = false;  ///< the zone is on, and the attack timer will switch it off
    int _attacksBegun = 0;
    bool _canDamage = true;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
