/*
 * Turns use of a firearm into rays or pooled projectiles and keeps count of its rounds. Initialize
 * binds the item, gives a new one its first rounds and builds the pool, whose copies may arrive
 * later. OnUsing then lets Shot fire, and only a successful shot reaches AmmoConsuming, which
 * starts a reload or a pause. Rays deal their damage at once; projectiles report back through
 * OnProjectileCollision. Launch marks a projectile as used by starting it, and it becomes free
 * again when its flight stops.
 */
#include "kit/weapons/Shootable.h"

#include <algorithm>
#include <limits>

#include "engine/content/ReferenceKind.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/tags/TagExtensions.h"
#include "utils/helpers/NearestHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

using namespace engine;

using namespace helpful;

void Shootable::Describe(Type<Shootable>& type) {
    type.Extends<Weapon>();
    type.Field("_projectileStartPoint", &Shootable::_projectileStartPoint);
    type.Field("_shotInControllerLookDirection", &Shootable::_shotInControllerLookDirection);
    type.Field("_shotDirectionTransform", &Shootable::_shotDirectionTransform);
    type.Field("_controllerTag", &Shootable::_controllerTag);
    type.Field("_basedOnProjectileTemplate", &Shootable::_basedOnProjectileTemplate);
    type.Field("_projectileTemplate", &Shootable::_projectileTemplate).Kind(ProjectileTemplate);
    type.Property("ShootingType", &Shootable::ShootingType, &Shootable::SetShootingType);
}
ENGINE_REGISTER(Shootable);

void Shootable::SetShootingType(ShootingTypes shootingType) {
    if (Info() && Definition().ShootingType() == ShootingTypes::Changeable) _shootingType = shootingType;
}

void Shootable::Initialize(SharedItem itemData) {
    const Ref<EquippableInfo> previous = Info();
    // Both values must be read before Bind, which replaces them. An item that already has its
    // attributes keeps the rounds it had, and the pool is rebuilt only for a different definition.
    const bool isNew = itemData && !itemData->AttributesAs<ShootableAttributes>();
    if (!Bind<ShootableInfo, ShootableAttributes>(itemData)) return;

    if (isNew) GiveFirstRounds();
    _shootingType = Definition().ShootingType();
    if (_shotInControllerLookDirection) AimWithController();
    if (!FiresRays() && Info() != previous) InitializeProjectiles(Definition().ProjectilePoolSize());
}

void Shootable::SetIgnoreColliders(const Colliders& colliders) {
    // Rays use no pool. Before a definition is bound the kind of shot is unknown, so the routine
    // is started anyway and waits.
    if (!Info() || !FiresRays()) engine::StartRoutine(this, IgnoreCollidersRoutine(colliders));
}

void Shootable::OnOnDestroy() {
    DestroyPool();
    if (_basedOnProjectileTemplate) engine::Destroy(_projectileTemplate);
    Weapon::OnOnDestroy();
}

bool Shootable::OnUsing() {
    const bool awaitsRelease = _shootingType == ShootingTypes::Single && _wasShot;
    // Shot stands last because it has effects: it runs only when the base class, the firing mode
    // and the clip all allow it. In Single mode the first shot sets _wasShot, and further calls
    // fail until OnStopUsing clears it.
    if (!Weapon::OnUsing() || awaitsRelease || Rounds().AmmoInClip <= 0 || !Shot()) return false;
    _wasShot = IsUsing();  // a listener to the hit may have closed the period
    AmmoConsuming();
    return true;
}

void Shootable::OnStopUsing() {
    Weapon::OnStopUsing();
    _wasShot = false;
}

void Shootable::OnStartReload() {
    ShootableAttributes& rounds = Rounds();
    if (Definition().InfinityAmmo()) {
        // The reserve stays untouched here, so it never runs down.
        rounds.AmmoInClip = ClipSize();
        return;
    }
    // Takes what the clip lacks or what the reserve has, whichever is less. With a clip size of
    // 30, 12 rounds in the clip and 10 in reserve, min(18, 10) moves 10, leaving 22 and 0.
    const int loaded = std::min(ClipSize() - rounds.AmmoInClip, rounds.Ammo);
    rounds.Ammo -= loaded;
    rounds.AmmoInClip += loaded;
}

void Shootable::InitializeProjectiles(int projectilesCount) {
    DestroyPool();
    if (projectilesCount > LoadBudget::MostProjectiles) {
        const auto [where, field] = PoolCountAt();
        Log::Error("{}: {}: '{}' would keep {} projectiles ready; it keeps at most {}", where, field, ObjectName(),
                   projectilesCount, LoadBudget::MostProjectiles);
        projectilesCount = LoadBudget::MostProjectiles;
    }
    ChargePool(std::size_t(std::max(projectilesCount, 0)));
    _projectiles.resize(std::max(0, projectilesCount));
    // An empty pool counts as complete; otherwise IgnoreCollidersRoutine would wait for copies
    // that never come.
    _allProjectilesSpawned = _projectiles.empty();

    for (int index = 0; index < projectilesCount; ++index) {
        if (_basedOnProjectileTemplate) {
            AddToPool(index, Instantiate(_projectileTemplate));
        } else {
            // The index is fixed when the copy is requested, so copies may arrive in any order and
            // still fill their own slots.
            const auto arrive = [this, index](Ref<SceneObject> instance) { AddToPool(index, instance); };
            Definition().ProjectileInfo()->Template().InstantiateAsync({_poolLoads, arrive});
        }
    }
    // Hidden rather than destroyed, so that another definition can build its pool from it too.
    if (_basedOnProjectileTemplate) _projectileTemplate->SetActive(false);
}

void Shootable::ChargePool(std::size_t copies) const {
    if (copies == 0) return;
    const auto [where, field] = PoolCountAt();
    if (_basedOnProjectileTemplate) {
        if (_projectileTemplate) LoadBudget::Charge(*_projectileTemplate, copies, where, field);
        return;
    }
    // The copies of the definition's template arrive one by one, each within what the world holds then; read now and
    // let go again, the template tells how much the whole pool makes before the first is asked for.
    const AssetReference& reference = Definition().ProjectileInfo()->Template().Reference();
    if (!reference.IsSet()) return;
    const AssetOperation load = reference.Load<SceneObject>();
    try {
        if (const Ref<SceneObject> original = load.WaitForCompletion().Result<SceneObject>())
            LoadBudget::Charge(*original, copies, where, field);
    } catch (...) {
        // The charge may throw to refuse the pool. The loaded template must be let go on that path
        // too, before the error travels on.
        load.Release();
        throw;
    }
    load.Release();
}

void Shootable::OnProjectileCollision(IDamagable& target, float damageMultiplier, Vector3 direction, Vector3 position) {
    MakeDamage(target, damageMultiplier, direction, position);
}

bool Shootable::Shot() {
    if (FiresRays()) {
        FireRay(_shotDirectionTransform->Forward());
        // A ray counts as a round fired even if it meets nothing.
        return true;
    }
    const Ref<Projectile> projectile = FreeProjectile();
    if (!projectile) return false;
    // Detached, so that the weapon's own movement does not carry the projectile along in flight.
    projectile->GetTransform().SetParent(nullptr);
    Launch(*projectile, _projectileStartPoint->Position(), _shotDirectionTransform->Forward());
    return true;
}

void Shootable::AmmoConsuming() {
    ShootableAttributes& rounds = Rounds();
    if (rounds.AmmoInClip <= 0) return;
    const bool isReloadable = Definition().IsReloadable();
    // Only infinite ammo without reloading leaves the clip as it is. Infinite ammo with reloading
    // still empties the clip and has to refill it.
    if (isReloadable || !Definition().InfinityAmmo()) --rounds.AmmoInClip;

    if (isReloadable && rounds.AmmoInClip <= 0 && rounds.Ammo > 0) {
        StartReload();
    } else {
        StartPause();
    }
}

bool Shootable::FiresRays() const {
    return Definition().DamageRegisterType() == ShootableInfo::DamageRegisterTypes::Raycast;
}

void Shootable::FireRay(Vector3 direction) {
    Raycaster& ray = Definition().Raycaster();
    ray.SetDirectionVector(direction);
    // A definition cannot name an object of the scene, so the weapon lends it the muzzle.
    if (ray.OriginType() == Raycaster::PositionTypes::Transform) ray.SetOriginTransform(_projectileStartPoint);
    const int count = ray.Cast();
    if (count == 0) return;

    RaycastHit nearest;
    // Nearest to the muzzle, wherever the ray itself began. Only this hit counts, so a wall in
    // front shields the target behind it.
    HelpersAndExtensions::GetNearestHit(ray.RaycastHits(), _projectileStartPoint->Position(), nearest, count);
    if (const Ref<IDamagable> target = FindDamagable(nearest.Collider)) {
        MakeDamage(*target, 1, _shotDirectionTransform->Forward(), nearest.Point);
    }
}

Ref<Projectile> Shootable::FreeProjectile() const {
    // Passes over slots still waiting for their copy as well as projectiles in flight.
    const auto found = std::ranges::find_if(_projectiles, [](Ref<Projectile> own) { return own && !own->IsUsing(); });
    return found == _projectiles.end() ? nullptr : *found;
}

void Shootable::Launch(Projectile& projectile, Vector3 position, Vector3 direction) {
    projectile.StartProjectile(position, direction, Definition().ProjectileSpeed().Value(),
                               {this, &Shootable::OnProjectileCollision});
    _lastStartedProjectile = &projectile;
}

ShootableAttributes& Shootable::Rounds() const {
    // Needs an item bound by Initialize; attributes of another type make the cast throw.
    return dynamic_cast<ShootableAttributes&>(*Attributes());
}

int Shootable::ClipSize() const {
    // At least one round, since a clip of size 0 would be empty after each reload and the weapon
    // could never fire.
    return std::max(1, Definition().AmmoClipSize().Value());
}

void Shootable::GiveFirstRounds() {
    ShootableAttributes& rounds = Rounds();
    if (Definition().InfinityAmmo()) {
        // The reserve is filled too, because AmmoConsuming reloads only while it is above zero.
        rounds.Ammo = rounds.AmmoInClip = ClipSize();
    } else if (Definition().GiveDefaultAmmoCount()) {
        const int given = std::max(0, Definition().DefaultAmmoCount().Value());
        // The clip is served first: 50 rounds with a clip size of 30 give 30 and 20, and 10 rounds
        // give 10 and 0.
        rounds.AmmoInClip = std::min(given, ClipSize());
        rounds.Ammo = given - rounds.AmmoInClip;
    }
}

void Shootable::AimWithController() {
    Ref<SceneObject> controller;
    // With no tagged object above, the weapon keeps the direction transform it was set up with.
    if (!TagExtensions::FindParentWithTag(this, _controllerTag, controller)) return;
    _shotDirectionTransform = &controller->GetTransform();
}

ShootableInfo::PoolCount Shootable::PoolCountAt() const {
    ShootableInfo::PoolCount count = Definition().ProjectilePoolCount();
    // A definition that code made has no line; the weapon that holds it has.
    if (count.Where.empty()) count.Where = DeclaredAt() ? *DeclaredAt() : "(made by code)";
    return count;
}

void Shootable::AddToPool(int index, Ref<SceneObject> instance) {
    const Ref<Projectile> projectile = instance->Find<Projectile>();
    // Set up before it enters its slot, so FreeProjectile cannot hand out one that has no body
    // yet.
    projectile->InitializeProjectile(Definition().ProjectileInfo());
    _projectiles.at(index) = projectile;
    _allProjectilesSpawned = std::ranges::all_of(_projectiles, [](Ref<Projectile> own) { return own != nullptr; });
}

void Shootable::DestroyPool() {
    // Cuts off copies still loading for the old pool, which would otherwise land in the slots of
    // the next one.
    _poolLoads.Renew();
    // The member is emptied before the loop runs. Projectiles in flight are not cut short, as
    // DestroyProjectile waits for them to finish.
    for (const Ref<Projectile>& projectile : std::exchange(_projectiles, {})) {
        if (projectile) projectile->DestroyProjectile();
    }
}

// Takes the colliders by value: the routine may wait for frames, long after the caller's list is
// gone.
Routine Shootable::IgnoreCollidersRoutine(Colliders colliders) {
    WaitUntil poolIsComplete([this] { return _allProjectilesSpawned; });
    co_await poolIsComplete;
    for (const Ref<Projectile>& projectile : _projectiles) {
        if (projectile) projectile->SetIgnoreCollider(colliders);
    }
}

void Shootable::StartPause() {
    // A pause already running is not started over.
    if (_isPausing) return;
    Interrupt(_isPausing, Definition().ShotPauseTime());
    OnStartPause();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
