#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// A part of a vehicle that has health.
class DamageableObject : public engine::Component {
public:
    float Health = 100;
    float MaxDamage = engine::Infinity;  ///< from one hit

    engine::CallbackList<float> OnChangeHealthAction;  ///< with the change: negative for damage
    engine::CallbackList<> OnDeathAction;

    bool IsInited() const { return _isInited; }
    bool IsDead() const { return Health <= 0; }
    float InitHealth() const { return _initHealth; }
    float HealthPercent() const { return _healthPercent; }  ///< 0 to 1

    /// The mean of its mesh's vertices; zero without a mesh.
    engine::Vector3 LocalCenterPoint() const { return _localCenterPoint; }
    engine::Vector3 CalculateLocalCenterPoint();

    /// Takes the present health as the full one. Only the first call counts.
    virtual void InitDamageObject();
    float GetClampedDamage(float damage) const { return engine::Clamp(damage, 0, MaxDamage); }
    virtual void SetDamage(float damage);
    void Kill();
    /// Goes through dying without touching the health.
    void Death();
    virtual void RestoreObject();

    static void Describe(engine::Type<DamageableObject>& type);

protected:
    void Created() override;
    virtual void DoDeath() {}

private:
    void ChangeHealth(float health);

    bool _isInited = false;
    float _initHealth = 0;
    float _healthPercent = 0;
    engine::Vector3 _localCenterPoint;
    bool LocalCenterPointIsCalculated = false;
};

}  // namespace Rudvane
