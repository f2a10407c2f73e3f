#pragma once

#include "kit/damage/DamagerInfo.h"
#include "kit/damage/ZoneOccupants.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
class TriggerEnterExitEvents;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// A zone that hurts what enters it, and optionally what stays inside.
class Damager : public engine::Component {
public:
    ENGINE_NESTED_ENUM(DamageForceDirectionTypes, ForceTowardVector, ForceTowardTransform, ForceFromTransform);

    /// Without a collider the push acts at the target's own position.
    void Damage(IDamagable& target, engine::Ref<engine::Collider> collider);
    /// Names its own object as the dealer of its hits.
    void GetSceneObjectAsDamager() { _damagerInfo.Damager = &GetSceneObject(); }

    static void Describe(engine::Type<Damager>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void CheckDamagablesToDamage();
    void OnTargetEnter(engine::Ref<engine::Collider> collider);
    void OnTargetExit(engine::Ref<engine::Collider> collider) { _damagables.Remove(collider); }
    engine::Vector3 PushDirection(engine::Vector3 targetPosition) const;

    DamagerInfo _damagerInfo;
    engine::Ref<TriggerEnterExitEvents> _triggerEnterExitEvents;
    bool _damageWhileInsideTrigger = false;
    TimerInfo _timeBetweenDamages;
    DamageForceDirectionTypes _damageOriginType = DamageForceDirectionTypes::ForceTowardVector;
    Vector3Value _damageForceDirectionVector;  ///< not normalised
    engine::Ref<engine::Transform> _damageForceDirectionTransform;
    ZoneOccupants _damagables;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
