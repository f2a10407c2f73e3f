/*
 * Works out what a hit does to one target. Damage scales the value and the force, compares each
 * with its own minimum, applies them, and writes the result back into the hit for OnPostDamage.
 * Kill and the repeating routine both go through Damage, so they meet the same multipliers and
 * minimums.
 */
#include "kit/damage/DamagableInfo.h"

#include <limits>

#include "engine/physics/RigidBody.h"
#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

using helpful::AttributeNames;

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

// The parameter plain is a local copy that the lookup may overwrite; without a matching tag it
// comes back as it was.
float ForDamager(const DamageInfo& info, const DamagableInfo::ByTag& overrides, float plain) {
    TagPairHelper::GetValueFromArray(overrides, info.Damager, plain);
    return plain;
}

}  // namespace

void DamagableInfo::Describe(Type<DamagableInfo>& type) {
    type.Field("IsInvincible", &DamagableInfo::IsInvincible);
    type.Field("MinValueToDamage", &DamagableInfo::MinValueToDamage, ranges::Points);
    type.Field("MinValueToDamageTags", &DamagableInfo::MinValueToDamageTags, ranges::Points);
    type.Field("Attributes", &DamagableInfo::Attributes);
    type.Field("PushOnDamage", &DamagableInfo::PushOnDamage);
    type.Field("MinForceToPush", &DamagableInfo::MinForceToPush, ranges::Forces);
    type.Field("MinForceToPushTags", &DamagableInfo::MinForceToPushTags, ranges::Forces);
    type.Field("Rigidbody", &DamagableInfo::Rigidbody);
    type.Field("DamageValueMultiplier", &DamagableInfo::DamageValueMultiplier, ranges::Factors);
    type.Field("DamageForceMultiplier", &DamagableInfo::DamageForceMultiplier, ranges::Factors);
    type.Field("DamageDurationMultiplier", &DamagableInfo::DamageDurationMultiplier, ranges::Factors);
    type.Field("DamageValueMultiplierOverridesByTag", &DamagableInfo::DamageValueMultiplierOverridesByTag,
               ranges::Factors);
    type.Field("DamageForceMultiplierOverridesByTag", &DamagableInfo::DamageForceMultiplierOverridesByTag,
               ranges::Factors);
    type.Field("DamageDurationMultiplierOverridesTag", &DamagableInfo::DamageDurationMultiplierOverridesTag,
               ranges::Factors);
    type.Field("OnPreDamage", &DamagableInfo::OnPreDamage);
    type.Field("OnPostDamage", &DamagableInfo::OnPostDamage);
    type.Field("OnHealthAdd", &DamagableInfo::OnHealthAdd);
    type.Field("OnDeath", &DamagableInfo::OnDeath);
}

// Attributes must be set unless IsInvincible is true. Damagable::Created keeps to this by making a
// target invincible when it finds no attributes.
float DamagableInfo::MaxHealth() const {
    return IsInvincible ? Unlimited : Attributes->GetAttributeMaxValue(AttributeNames::Health);
}

float DamagableInfo::Health() const {
    return IsInvincible ? Unlimited : Attributes->GetAttributeValue(AttributeNames::Health);
}

void DamagableInfo::Damage(DamageInfo& info) {
    OnPreDamage.Invoke(info);
    // Listeners of OnPreDamage have already heard of a negative hit, but no OnPostDamage follows
    // it. A value of 0 goes on, so a hit can push without hurting.
    if (info.DamageValue < 0) return;

    const float value = GetDamageValueMultiplied(info);
    const Vector3 force = GetDamageForceMultiplied(info);
    // The minimum is inclusive and applies to the multiplied value: a hit of 10 with a multiplier
    // of 0.5 and a minimum of 6 gives 5 and takes no health, while a hit of 12 gives 6 and does.
    const bool hurts = value >= ForDamager(info, MinValueToDamageTags, MinValueToDamage);
    const bool pushes = force.Length() >= ForDamager(info, MinForceToPushTags, MinForceToPush);

    if (hurts && !IsInvincible && Health() > 0) LoseHealth(value);
    if (pushes && PushOnDamage) Rigidbody->AddForceAtPosition(force, info.DamagePosition, info.DamageForceMode);
    // Has to come before the hit is overwritten below. The routine multiplies the hit itself, so a
    // scaled one would be scaled twice: with a multiplier of 2, a hit of 5 would repeat as 20
    // instead of 10.
    if (info.DamageDuration) RoutineController::StartRoutine(this, DamageDurationRoutine(info));

    info.DamageValue = hurts ? value : 0;
    info.DamageForce = pushes ? force : Vector3();
    OnPostDamage.Invoke(info);
}

void DamagableInfo::Kill() {
    // With 40 health and a multiplier of 0.5 this blow takes only 20.
    DamageInfo blow{.DamageValue = Health()};
    Damage(blow);
}

void DamagableInfo::AddHealth(float healthValue) {
    if (!IsInvincible) Attributes->ChangeAttributeByValue(AttributeNames::Health, healthValue);
    OnHealthAdd.Invoke(healthValue);
}

void DamagableInfo::ReportDeath() {
    ++_deathsReported;
    OnDeath.Invoke();
}

float DamagableInfo::GetDamageValueMultiplied(const DamageInfo& info) const {
    return info.DamageValue * ForDamager(info, DamageValueMultiplierOverridesByTag, DamageValueMultiplier);
}

Vector3 DamagableInfo::GetDamageForceMultiplied(const DamageInfo& info) const {
    return info.DamageForce * ForDamager(info, DamageForceMultiplierOverridesByTag, DamageForceMultiplier);
}

double DamagableInfo::GetDamageDurationMultiplier(const DamageInfo& info) const {
    if (!info.DamageDuration) return 0;
    return info.DamageDuration->Time.Value() *
           ForDamager(info, DamageDurationMultiplierOverridesTag, DamageDurationMultiplier);
}

Routine DamagableInfo::DamageDurationRoutine(DamageInfo info) {
    const TimerInfo duration{GetDamageDurationMultiplier(info), info.DamageDuration.value().Scheduler};
    // The repeats go through Damage, which would start a further routine in every frame if the
    // duration were still there.
    info.DamageDuration.reset();

    // The timer callback writes to a local of this coroutine, so it is registered with a Lifeline
    // that lives just as long as that local.
    const Lifeline running;
    bool ended = false;
    TimersController::After(duration, {running, [&ended] { ended = true; }});
    while (!ended) {
        // Damage changes the hit it is given, so each frame needs a fresh copy. With a multiplier
        // of 0.5, a reused hit of 8 would deal 4, then 2, then 1.
        DamageInfo repeat = info;
        Damage(repeat);
        co_await NextFrame();
    }
}

void DamagableInfo::LoseHealth(float loss) {
    // Changing the attribute can already lead to ReportDeath, as it does through
    // Damagable::OnHealthChange. Comparing the count with the one taken before shows this, so the
    // death is reported below only if nobody did so during the change.
    const int reportedBefore = _deathsReported;
    Attributes->ChangeAttributeByValue(AttributeNames::Health, -loss);
    if (Health() <= 0 && _deathsReported == reportedBefore) ReportDeath();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
