/*
 * Heals a target on entry and, if set up so, repeatedly while it stays. TriggerEntered filters the
 * collider through PatientOf, lists the target and heals it at once. The timed visits over that
 * list start in Created and end in the same Heal.
 */
#include "kit/damage/Healer.h"

#include "engine/physics/Collider.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void Healer::Describe(Type<Healer>& type) {
    type.Field("_healFullHealth", &Healer::_healFullHealth);
    type.Field("_healthValue", &Healer::_healthValue, ranges::Points);
    type.Field("_colliderChecker", &Healer::_colliderChecker);
    type.Field("_healWhileInsideTrigger", &Healer::_healWhileInsideTrigger);
    type.Field("_timeBetweenHeals", &Healer::_timeBetweenHeals);
    type.Field("_onHeal", &Healer::_onHeal);
}
ENGINE_REGISTER(Healer);

void Healer::Created() {
    if (_healWhileInsideTrigger) _damagables.VisitRepeatedly(_timeBetweenHeals, {this, &Healer::Heal});
}

void Healer::TriggerEntered(Collider& other) {
    const Ref<IDamagable> target = PatientOf(other);
    // An entry while the healer is off must not fill the list that Disabled has cleared.
    if (!target || !IsActiveAndEnabled()) return;
    _damagables.Add(target, &other);
    Heal(*target);
}

void Healer::Heal(IDamagable& target) {
    // Full healing passes the whole maximum, not the gap: at 30 of 100 it still adds 100.
    target.AddHealth(_healFullHealth ? target.MaxHealth() : _healthValue.Value());
    _onHeal.Invoke(&target);
}

Ref<IDamagable> Healer::PatientOf(Collider& collider) const {
    return _colliderChecker.IsColliderPassed(collider, &GetTransform()) ? FindDamagable(&collider) : nullptr;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
