#pragma once

#include "kit/damage/DamagableInfo.h"
#include "kit/damage/IDamagable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// The standard target. Attributes and a body that content leaves out are looked for on its own object: it is then
/// invincible exactly when it has no attributes, and is pushed exactly when it has a body.
class Damagable : public engine::Component, public IDamagable {
public:
    engine::SceneObject& SceneObject() const override { return GetSceneObject(); }
    Damagables::DamagableInfo& DamagableInfo() override { return _damagableInfo; }
    float MaxHealth() const override { return _damagableInfo.MaxHealth(); }
    float Health() const override { return _damagableInfo.Health(); }
    void TakeDamage(DamageInfo& damageInfo) override { OnDamage(damageInfo); }
    void Kill() override { _damagableInfo.Kill(); }
    void AddHealth(float healthValue) override { OnHealthAdded(healthValue); }

    static void Describe(engine::Type<Damagable>& type);

protected:
    virtual void OnAwake() {}
    virtual void OnOnEnable();
    virtual void OnOnDisable() { StopWatchingHealth(); }
    virtual void OnDamage(DamageInfo& damageInfo) { _damagableInfo.Damage(damageInfo); }
    virtual void OnHealthAdded(float healthValue) { _damagableInfo.AddHealth(healthValue); }
    virtual void OnHealthChange(float health);
    virtual void OnDamagableDeath();

    void Created() override;
    void Enabled() override { OnOnEnable(); }
    void Disabled() override { OnOnDisable(); }

    Damagables::DamagableInfo _damagableInfo;

private:
    engine::WiredEvent<float>* HealthChanged() const;
    void StopWatchingHealth();
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
