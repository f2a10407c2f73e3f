#pragma once

#include "engine/physics/Collision.h"
#include "kit/damage/Damagable.h"
#include "utils/sensing/ColliderChecker.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// A target that is also hurt and pushed by the speed of what hits it.
class DamagableOnCollision : public Damagable {
public:
    engine::WiredEvent<const engine::Collision&> OnCollision;

    static void Describe(engine::Type<DamagableOnCollision>& type);

protected:
    void OnAwake() override;
    virtual engine::Routine CacheVelocityRoutine();
    virtual void OnOnCollisionEnter(const engine::Collision& collision);

    void CollisionEntered(const engine::Collision& collision) override { OnOnCollisionEnter(collision); }

private:
    engine::Vector3 ImpactVelocity(const engine::Collision& collision) const;
    float ImpactMass(const engine::Collision& collision) const;

    ColliderChecker _colliderChecker;
    engine::ForceMode _forceMode = engine::ForceMode::Force;
    float _collisionVelocityMultiplier = 1;  ///< damage and push for each m/s
    std::vector<TagPair<float>> _collisionVelocityMultiplierTags;
    bool _multiplyByMass = false;  ///< of the other body if that is free to move, otherwise of its own
    engine::Vector3 _cachedVelocity;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
