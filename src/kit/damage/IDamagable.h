#pragma once

#include "kit/damage/DamageInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

class DamagableInfo;

/// Anything that can be hurt, healed or killed.
class IDamagable {
public:
    virtual engine::SceneObject& SceneObject() const = 0;
    virtual Damagables::DamagableInfo& DamagableInfo() = 0;
    virtual float MaxHealth() const = 0;
    virtual float Health() const = 0;
    virtual void TakeDamage(DamageInfo& damageInfo) = 0;
    virtual void Kill() = 0;
    virtual void AddHealth(float healthValue) = 0;

protected:
    ~IDamagable() = default;
};

/// The target on the collider's object, else on the object of its body.
engine::Ref<IDamagable> FindDamagable(engine::Ref<engine::Collider> collider);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
