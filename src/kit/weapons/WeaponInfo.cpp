#include "kit/weapons/WeaponInfo.h"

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
    if (_damageRegisterType == DamageRegisterTypes::Projectile && !_projectileInfo) return "_projectileInfo is missing";
    return {};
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
