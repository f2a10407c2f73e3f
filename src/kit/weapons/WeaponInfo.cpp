#include "kit/weapons/WeaponInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/scene/LoadBudget.h"
#include "engine/scene/SceneObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Weapons {

using namespace engine;

namespace {
/// Rays or projectiles of one shot, each a query or a pooled object.
constexpr ValueRange Fractions{0, 1'000};
}  // namespace

void WeaponInfo::Describe(Type<WeaponInfo>& type) {
    type.Extends<EquippableInfo>();
    type.Field("_damagerInfo", &WeaponInfo::_damagerInfo);
    type.Field("_dropEquipmentOnDamage", &WeaponInfo::_dropEquipmentOnDamage);
    type.Field("_equipmentSlotToDrop", &WeaponInfo::_equipmentSlotToDrop);
    type.Field("_dropForce", &WeaponInfo::_dropForce, ranges::Forces);
    type.Field("_dropForceMode", &WeaponInfo::_dropForceMode);
}
ENGINE_REGISTER(WeaponInfo);

void ShootableInfo::Describe(Type<ShootableInfo>& type) {
    type.Extends<WeaponInfo>();
    type.Field("_shotPauseTime", &ShootableInfo::_shotPauseTime);
    type.Field("_recoilForce", &ShootableInfo::_recoilForce, ranges::Forces);
    type.Field("_shootingType", &ShootableInfo::_shootingType);
    type.Field("_damageRegisterType", &ShootableInfo::_damageRegisterType);
    type.Field("_raycaster", &ShootableInfo::_raycaster);
    type.Field("_projectileInfo", &ShootableInfo::_projectileInfo);
    type.Field("_projectileSpeed", &ShootableInfo::_projectileSpeed, ranges::Speeds);
    type.Field("_precacheProjectilesCount", &ShootableInfo::_precacheProjectilesCount, Fractions);
    type.Field("_ammoClipSize", &ShootableInfo::_ammoClipSize, ranges::Counts);
    type.Field("_giveDefaultAmmoCount", &ShootableInfo::_giveDefaultAmmoCount);
    type.Field("_defaultAmmoCount", &ShootableInfo::_defaultAmmoCount, ranges::Counts);
    type.Field("_infinityAmmo", &ShootableInfo::_infinityAmmo);
}
ENGINE_REGISTER(ShootableInfo);

const helpful::IntValue& ShootableInfo::AmmoClipSize() {
    if (_ammoClipSize.Value() == 0) _ammoClipSize.SetValue(1);
    return _ammoClipSize;
}

std::string ShootableInfo::Validate() const {
    if (Stackable()) return "a firearm keeps its own ammunition, so it cannot be stackable";
    if (_damageRegisterType != DamageRegisterTypes::Projectile) return {};
    if (!_projectileInfo) return "_projectileInfo is missing";
    // The pool is made as the weapon is picked up; a template read now tells whether the world could ever hold it.
    const SceneObject* original = LoadBudget::TemplateNamedBy(_projectileInfo->Template().Reference());
    if (!original) return {};
    const auto copies = std::size_t(std::clamp(ProjectilePoolSize(), 0, LoadBudget::MostProjectiles));
    const PoolCount count = ProjectilePoolCount();
    const std::string fault = LoadBudget::FaultOf(*original, copies, count.Field);
    return fault.empty() ? fault : fmt::format("{}: {}", count.Where, fault);
}

int ShootableInfo::ProjectilePoolSize() const {
    // Held in doubles until it is bounded, as many fractions or a short pause make a large number.
    const double perShot = std::max(ProjectilesPerShot(), 0);
    const double pause = _shotPauseTime.Time.Value();
    if (pause == 0) {
        // What the definition asks for is its own to answer for: over the bound, the pool says so.
        return int(std::min(_precacheProjectilesCount * perShot, double(std::numeric_limits<int>::max())));
    }
    // As many rounds as one per pause keeps in flight, and the one being fired; bounded as a whole, with that one.
    const double inFlight = _projectileInfo->LifeTime().Time.Value() / pause;
    const double rounds =
        RoundToInt(static_cast<float>(std::clamp(inFlight, -1.0, double(LoadBudget::MostProjectiles))) + 1);
    return int(std::min(rounds * perShot, double(LoadBudget::MostProjectiles)));
}

ShootableInfo::PoolCount ShootableInfo::ProjectilePoolCount() const {
    const std::string_view field = _shotPauseTime.Time.Value() == 0 ? "_precacheProjectilesCount" : "_shotPauseTime";
    return {DeclaredAt(field), fmt::format("{}.{}", GetType().Name(), field)};
}

void FractionShootableInfo::Describe(Type<FractionShootableInfo>& type) {
    type.Extends<ShootableInfo>();
    type.Field("_fractionsCount", &FractionShootableInfo::_fractionsCount, Fractions);
}
ENGINE_REGISTER(FractionShootableInfo);

void MeleeInfo::Describe(Type<MeleeInfo>& type) {
    type.Extends<WeaponInfo>();
    type.Field("_calculateDamageDirection", &MeleeInfo::_calculateDamageDirection);
    // Only the way it points counts.
    type.Field("_relativeDamageDirection", &MeleeInfo::_relativeDamageDirection, ranges::Default);
    type.Field("_attackDelay", &MeleeInfo::_attackDelay);
    type.Field("_attackTime", &MeleeInfo::_attackTime);
    type.Field("_damageDelay", &MeleeInfo::_damageDelay);
}
ENGINE_REGISTER(MeleeInfo);

std::string MeleeInfo::Validate() const {
    return Stackable() ? "a melee weapon keeps its own capacity, so it cannot be stackable" : "";
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Weapons
