/*
 * Holds the read-only settings of a projectile, which a weapon's pool and the projectiles
 * themselves share. Gravity, mass and constraints are copied into the body when a projectile is
 * initialised, while the life time is read again at each start.
 */
#pragma once

#include "foundation/timers/TimersController.h"
#include "kit/items/ItemInfo.h"
#include "utils/motion/CustomRigidbodyConstraints.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Projectiles {

/// Something that a weapon fires.
class ProjectileInfo : public ItemInfo {
public:
    // Not const, unlike the other getters, as the weapon loads and copies the template through
    // this reference.
    helpful::FastAssetReferenceSceneObject& Template() { return _template; }
    const helpful::TimerInfo& LifeTime() const { return _lifeTime; }
    bool UseGravity() const { return _useGravity; }
    /// kg
    float Mass() const { return _mass; }
    helpful::CustomRigidbodyConstraints Constraints() const { return _constraints; }

    static void Describe(engine::Type<ProjectileInfo>& type);

private:
    // Left alone by a weapon that copies a template object of its own; the other settings still
    // apply to those copies.
    helpful::FastAssetReferenceSceneObject _template;
    helpful::TimerInfo _lifeTime;
    bool _useGravity = false;
    float _mass = 1;
    helpful::CustomRigidbodyConstraints _constraints = helpful::CustomRigidbodyConstraints::None;
};

/// A projectile with a fuse.
class ExplodableProjectileInfo : public ProjectileInfo {
public:
    /// m
    const helpful::FloatValue& ExplosionRadius() const { return _explosionRadius; }
    const helpful::TimerInfo& ExplosionDelay() const { return _explosionDelay; }
    /// Otherwise the delay counts from the first contact.
    bool StartCountingOnStart() const { return _startCountingOnStart; }

    static void Describe(engine::Type<ExplodableProjectileInfo>& type);

private:
    helpful::FloatValue _explosionRadius;
    helpful::TimerInfo _explosionDelay;
    bool _startCountingOnStart = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Projectiles

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Projectiles;
}
