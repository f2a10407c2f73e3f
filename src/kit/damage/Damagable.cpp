/*
 * Links a target's health to its death. Created fills in missing references before OnAwake runs,
 * so a subclass can use them there. While the component is enabled, a change of health calls
 * OnHealthChange, and a value of 0 or less leads to OnDamagableDeath, which unsubscribes and
 * reports through _damagableInfo. After a death, health is watched again only once OnOnEnable has
 * run anew.
 */
#include "kit/damage/Damagable.h"

#include "engine/physics/RigidBody.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void Damagable::Describe(Type<Damagable>& type) {
    type.Field("_damagableInfo", &Damagable::_damagableInfo);
    type.Operation("Kill", &Damagable::Kill);
    type.Operation("AddHealth", &Damagable::AddHealth);
}
ENGINE_REGISTER(Damagable);

void Damagable::Created() {
    if (!_damagableInfo.Attributes) {
        _damagableInfo.Attributes = Find<helpful::Attributes>();
        // Set only when Attributes was left empty, so a target whose attributes were assigned
        // beforehand keeps its own IsInvincible.
        _damagableInfo.IsInvincible = !_damagableInfo.Attributes;
    }
    if (!_damagableInfo.Rigidbody) {
        _damagableInfo.Rigidbody = Find<RigidBody>();
        _damagableInfo.PushOnDamage = _damagableInfo.Rigidbody != nullptr;
    }
    OnAwake();
}

void Damagable::OnOnEnable() {
    if (_damagableInfo.IsInvincible) return;
    if (WiredEvent<float>* changed = HealthChanged()) changed->Add({this, &Damagable::OnHealthChange});
}

void Damagable::OnHealthChange(float health) {
    if (health <= 0) OnDamagableDeath();
}

void Damagable::OnDamagableDeath() {
    // First, so that whatever the death does to the health cannot report it again.
    StopWatchingHealth();
    _damagableInfo.ReportDeath();
}

WiredEvent<float>* Damagable::HealthChanged() const {
    const Ref<helpful::Attributes> attributes = _damagableInfo.Attributes;
    return attributes ? attributes->GetOnAttributeChange(helpful::AttributeNames::Health) : nullptr;
}

void Damagable::StopWatchingHealth() {
    if (WiredEvent<float>* changed = HealthChanged()) changed->Remove({this, &Damagable::OnHealthChange});
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
