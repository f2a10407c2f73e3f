/*
 * Makes a projectile do its harm by exploding: the explodable finds the targets, and each of its
 * hits is passed to the projectile's hit callback. A fuse is lit at launch or on touching a
 * target, and when it runs out the projectile explodes and stops. Stopping it earlier explodes it
 * as well, with a flag that allows one explosion per flight.
 */
#include "kit/weapons/ExplodableProjectile.h"

#include "kit/damage/Explodable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles {

using namespace engine;

using namespace helpful;

void ExplodableProjectile::Describe(Type<ExplodableProjectile>& type) {
    type.Extends<Projectile>();
    type.Field("_explodable", &ExplodableProjectile::_explodable);
}
ENGINE_REGISTER(ExplodableProjectile);

void ExplodableProjectile::InitializeProjectile(Ref<helpful::ProjectileInfo> projectileInfo) {
    DamagerInfo& ownHit = _explodable->DamagerInfo;
    // The explodable's own damage and pushes are zeroed, which leaves the effect of a hit to the
    // callback.
    ownHit.Damage = ownHit.PushForce = ownHit.PushUpwardForce = 0;

    const FloatValue& radius = projectileInfo.As<ExplodableProjectileInfo>()->ExplosionRadius();
    _explodable->TargetRaycaster.SetRadius(radius);
    _explodable->ObstacleRaycaster.SetRadius(radius);

    _explodable->OnDamage.RemoveAll(this);  // it may have set itself up before its pool does
    _explodable->OnDamage.Add({this, &ExplodableProjectile::OnDamageMultiplierPosition});
    Projectile::InitializeProjectile(projectileInfo);
}

void ExplodableProjectile::StartProjectile(Vector3 startPosition, Vector3 direction, float speed,
                                           HitCallback callback) {
    // A projectile can fly again, and a flag or fuse left from the last flight would block the
    // next explosion. `LightFuse` has to follow the base call, as it does nothing unless the
    // projectile is in use.
    _isExploded = false;
    _fuse.reset();
    Projectile::StartProjectile(startPosition, direction, speed, std::move(callback));
    if (Definition()->StartCountingOnStart()) LightFuse();
}

void ExplodableProjectile::StopProjectile() {
    _fuse.reset();
    // The explosion must precede the base call, since it happens only while the projectile is in
    // use.
    ExplodeOnce();
    Projectile::StopProjectile();
}

void ExplodableProjectile::OnOnDestroy() {
    if (_explodable) _explodable->OnDamage.RemoveAll(this);
    Projectile::OnOnDestroy();
}

void ExplodableProjectile::OnTargetEnter(Ref<Collider>) {
    PlayAt(_onTargetEnterFX, GetTransform().Position());
    LightFuse();
}

void ExplodableProjectile::OnExplosion() {
    ExplodeOnce();
    StopProjectile();
}

Ref<ExplodableProjectileInfo> ExplodableProjectile::Definition() const {
    return ProjectileInfo().As<ExplodableProjectileInfo>();
}

void ExplodableProjectile::LightFuse() {
    // A burning fuse is not lit anew: with a delay of 3 s, a second touch after 1 s still leaves 2
    // s.
    if (_fuse || !IsUsing()) return;
    TimersController::After(Definition()->ExplosionDelay(), {_fuse.emplace(), [this] { OnExplosion(); }});
}

void ExplodableProjectile::ExplodeOnce() {
    // The flag is raised before exploding, so a hit callback that stops the projectile does not
    // set off a second explosion.
    if (!IsUsing() || std::exchange(_isExploded, true)) return;
    _explodable->Explode(GetTransform().Position());
}

void ExplodableProjectile::OnDamageMultiplierPosition(Ref<IDamagable> target, const DamageInfo& hit, float multiplier) {
    // The direction points from the projectile to the target: an offset of (3, 0, 4) has length 5
    // and gives (0.6, 0, 0.8).
    const Vector3 away = target->SceneObject().GetTransform().Position() - GetTransform().Position();
    _onTargetEnterCallback(*target, multiplier, away.Normalized(), hit.DamagePosition);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles
