#pragma once

#include "kit/weapons/Projectile.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {
class Explodable;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles {

/// A projectile that blows up once in each flight: when its fuse has burnt, or when it is stopped before that. The
/// blast only finds the targets and their falloff; the weapon deals the damage.
class ExplodableProjectile : public Projectile {
public:
    void InitializeProjectile(engine::Ref<helpful::ProjectileInfo> projectileInfo) override;
    void StartProjectile(engine::Vector3 startPosition, engine::Vector3 direction, float speed,
                         HitCallback callback) override;
    void StopProjectile() override;

    static void Describe(engine::Type<ExplodableProjectile>& type);

protected:
    void OnOnDestroy() override;
    void OnTargetEnter(engine::Ref<engine::Collider> collider) override;
    virtual void OnExplosion();

private:
    engine::Ref<helpful::ExplodableProjectileInfo> Definition() const;
    void LightFuse();
    void ExplodeOnce();
    void OnDamageMultiplierPosition(engine::Ref<helpful::IDamagable> target, const helpful::DamageInfo& hit,
                                    float multiplier);

    engine::Ref<helpful::Explodable> _explodable;
    bool _isExploded = false;
    std::optional<engine::Lifeline> _fuse;  ///< there while it burns
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles
