#pragma once

#include "kit/damage/IDamagable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// The description of a hit, which builds hits and delivers them.
class DamagerInfo {
public:
    ENGINE_NESTED_ENUM(PositionTypes, Vector3, Transform);

    engine::Ref<engine::SceneObject> Damager;
    FloatValue Damage;
    bool KillInstantly = false;
    FloatValue PushForce;
    FloatValue PushUpwardForce;  ///< above 0, it replaces the vertical part of the push
    engine::ForceMode PushForceMode = engine::ForceMode::Force;
    std::optional<TimerInfo> DamageDuration;

    PositionTypes DamageDirectionType = PositionTypes::Vector3;
    Vector3Value DamageDirectionVector;                       ///< not normalised
    engine::Ref<engine::Transform> DamageDirectionTransform;  ///< its forward axis
    PositionTypes DamagePositionType = PositionTypes::Vector3;
    Vector3Value DamagePositionVector;
    engine::Ref<engine::Transform> DamagePositionTransform;

    engine::WiredEvent<const DamageInfo&> OnDamage;
    engine::WiredEvent<engine::Ref<IDamagable>> OnDamageDamagable;

    // Each gives the hit as it was applied. What a form leaves out comes from the fields.
    DamageInfo MakeDamage(IDamagable& target, float damageMultiplier = 1) const;
    DamageInfo MakeDamage(IDamagable& target, float damageMultiplier, engine::Vector3 direction) const;
    DamageInfo MakeDamage(IDamagable& target, float damageMultiplier, engine::Vector3 direction,
                          engine::Vector3 position) const;
    DamageInfo MakeDamage(IDamagable& target, float damage, float pushForce, float pushUpwardForce,
                          engine::ForceMode forceMode, engine::Vector3 direction, engine::Vector3 position,
                          const std::optional<TimerInfo>& damageDuration, float multiplier,
                          engine::Ref<engine::SceneObject> damager) const;

    static void Describe(engine::Type<DamagerInfo>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
