#pragma once

#include "foundation/tags/Tag.h"
#include "kit/weapons/Projectile.h"
#include "kit/weapons/Weapon.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

/// A firearm with a clip and a reserve, which fires rays or pooled projectiles.
class Shootable : public Weapon {
public:
    using ShootingTypes = helpful::ShootableInfo::ShootingTypes;
    using Pool = std::vector<engine::Ref<helpful::Projectile>>;

    ShootingTypes ShootingType() const { return _shootingType; }
    /// Works only if the definition's mode is `Changeable`.
    void SetShootingType(ShootingTypes shootingType);
    /// An entry that is still loading is none.
    const Pool& Projectiles() const { return _projectiles; }
    engine::Ref<helpful::Projectile> LastStartedProjectile() const { return _lastStartedProjectile; }

    void Initialize(SharedItem itemData) override;
    /// Takes effect once the pool is complete.
    void SetIgnoreColliders(const Colliders& colliders) override;

    static void Describe(engine::Type<Shootable>& type);

protected:
    void OnOnDestroy() override;
    bool OnUsing() override;
    void OnStopUsing() override;
    /// Fills the clip at once; the reload time only keeps the weapon from firing.
    void OnStartReload() override;

    virtual void InitializeProjectiles(int projectilesCount);
    virtual void OnProjectileCollision(helpful::IDamagable& target, float damageMultiplier, engine::Vector3 direction,
                                       engine::Vector3 position);
    virtual void OnStartPause() {}
    /// Whether a round went off: none does while every projectile is in flight, still loading, or refused.
    virtual bool Shot();
    virtual void AmmoConsuming();

    bool FiresRays() const;
    void FireRay(engine::Vector3 direction);
    /// None when all are in flight.
    engine::Ref<helpful::Projectile> FreeProjectile() const;
    void Launch(helpful::Projectile& projectile, engine::Vector3 position, engine::Vector3 direction);

    engine::Ref<engine::Transform> _shotDirectionTransform;  ///< shots go along its forward axis

private:
    helpful::ShootableInfo& Definition() const { return *Info().As<helpful::ShootableInfo>(); }
    ItemInfos::ShootableAttributes& Rounds() const;
    int ClipSize() const;
    void GiveFirstRounds();
    void AimWithController();
    /// What gives the size of the pool, with the line of the definition or else of the weapon.
    helpful::ShootableInfo::PoolCount PoolCountAt() const;
    /// Refuses, before any is made, a pool of `copies` projectiles that the world cannot hold beside what it holds.
    void ChargePool(std::size_t copies) const;
    void AddToPool(int index, engine::Ref<engine::SceneObject> instance);
    void DestroyPool();
    engine::Routine IgnoreCollidersRoutine(Colliders colliders);
    void StartPause();

    engine::Ref<engine::Transform> _projectileStartPoint;
    bool _shotInControllerLookDirection = false;  ///< aim with the nearest object above that has the tag
    engine::Ref<helpful::Tag> _controllerTag;
    bool _basedOnProjectileTemplate = false;  ///< copy the object below instead of the definition's template
    engine::Ref<engine::SceneObject> _projectileTemplate;  ///< hidden once the pool is built, destroyed with the weapon

    ShootingTypes _shootingType = ShootingTypes::Single;
    bool _wasShot = false;  ///< in this period of use
    Pool _projectiles;
    engine::Lifeline _poolLoads;
    bool _allProjectilesSpawned = false;
    engine::Ref<helpful::Projectile> _lastStartedProjectile;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
