/*
 * Builds a hit from the dealer's settings, delivers it and reports it. Each shorter MakeDamage
 * form fills in what it lacks, first the direction, then the position, then the values, and calls
 * the next longer one, so the last form does the delivery for all of them. That form still takes
 * KillInstantly and the events from this object, whatever its arguments are.
 */
#include "kit/damage/DamagerInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void DamagerInfo::Describe(Type<DamagerInfo>& type) {
    type.Field("Damager", &DamagerInfo::Damager);
    type.Field("Damage", &DamagerInfo::Damage, ranges::Points);
    type.Field("KillInstantly", &DamagerInfo::KillInstantly);
    type.Field("PushForce", &DamagerInfo::PushForce, ranges::Forces);
    type.Field("PushUpwardForce", &DamagerInfo::PushUpwardForce, ranges::Forces);
    type.Field("PushForceMode", &DamagerInfo::PushForceMode);
    type.Field("DamageDuration", &DamagerInfo::DamageDuration);
    type.Field("DamageDirectionType", &DamagerInfo::DamageDirectionType);
    type.Field("DamageDirectionVector", &DamagerInfo::DamageDirectionVector, ranges::Directions);
    type.Field("DamageDirectionTransform", &DamagerInfo::DamageDirectionTransform);
    type.Field("DamagePositionType", &DamagerInfo::DamagePositionType);
    type.Field("DamagePositionVector", &DamagerInfo::DamagePositionVector, ranges::Positions);
    type.Field("DamagePositionTransform", &DamagerInfo::DamagePositionTransform);
    type.Field("OnDamage", &DamagerInfo::OnDamage);
    type.Field("OnDamageDamagable", &DamagerInfo::OnDamageDamagable);
}

DamageInfo DamagerInfo::MakeDamage(IDamagable& target, float damageMultiplier) const {
    // Only the chosen source is read, so DamageDirectionTransform may stay empty for a fixed
    // vector but must be set otherwise.
    const bool isFixed = DamageDirectionType == PositionTypes::Vector3;
    return MakeDamage(target, damageMultiplier,
                      isFixed ? DamageDirectionVector.Value() : DamageDirectionTransform->Forward());
}

DamageInfo DamagerInfo::MakeDamage(IDamagable& target, float damageMultiplier, Vector3 direction) const {
    const bool isFixed = DamagePositionType == PositionTypes::Vector3;
    return MakeDamage(target, damageMultiplier, direction,
                      isFixed ? DamagePositionVector.Value() : DamagePositionTransform->Position());
}

DamageInfo DamagerInfo::MakeDamage(IDamagable& target, float damageMultiplier, Vector3 direction,
                                   Vector3 position) const {
    // The values may be random, so they are read in a fixed order.
    const float damage = Damage.Value();
    const float push = PushForce.Value();
    const float upwardPush = PushUpwardForce.Value();
    return MakeDamage(target, damage, push, upwardPush, PushForceMode, direction, position, DamageDuration,
                      damageMultiplier, Damager);
}

DamageInfo DamagerInfo::MakeDamage(IDamagable& target, float damage, float pushForce, float pushUpwardForce,
                                   ForceMode forceMode, Vector3 direction, Vector3 position,
                                   const std::optional<TimerInfo>& damageDuration, float multiplier,
                                   Ref<SceneObject> damager) const {
    Vector3 push = direction * pushForce;
    // Replaces the vertical part instead of adding to it. Direction (1, 0.5, 0) with a push of 10
    // gives (10, 5, 0), and an upward push of 4 turns that into (10, 4, 0).
    if (pushUpwardForce > 0) push.y = pushUpwardForce;

    // The multiplier scales damage and push alike, including the upward part, but not the
    // duration, so a weakened hit lasts as long as a full one.
    DamageInfo hit{.DamageValue = damage * multiplier,
                   .DamageForce = push * multiplier,
                   .DamageForceMode = forceMode,
                   .DamagePosition = position,
                   .Damager = damager};
    // Read from the dealer's own record, so that a kept draw or a rising value carries on from hit to hit.
    if (damageDuration) hit.DamageDuration = TimerInfo{damageDuration->Time.Value(), damageDuration->Scheduler};

    // The hit is passed by reference and DamagableInfo::Damage writes the applied values into it,
    // so the event and the return value below carry those, not the ones built above.
    target.TakeDamage(hit);
    // For a Damagable this is a second blow, sized by the health that the first one left. The hit
    // reported below still holds the values of the first.
    if (KillInstantly) target.Kill();
    OnDamage.Invoke(hit);
    OnDamageDamagable.Invoke(&target);
    return hit;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
