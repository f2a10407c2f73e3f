#pragma once

#include "kit/damage/DamagerInfo.h"
#include "kit/items/InventoryItemInfo.h"
#include "kit/weapons/ProjectileInfo.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Weapons {

/// Equipment that deals a hit.
class WeaponInfo : public EquippableInfo {
public:
    /// Shared by all such weapons, each of which names itself as the dealer before it hits.
    helpful::DamagerInfo& DamagerInfo() { return _damagerInfo; }
    bool DropEquipmentOnDamage() const { return _dropEquipmentOnDamage; }
    /// The target loses the items whose slot lies inside this one.
    EquipmentSlots EquipmentSlotToDrop() const { return _equipmentSlotToDrop; }
    const helpful::FloatValue& DropForce() const { return _dropForce; }
    /// `Force` stands for the inventory's default.
    engine::ForceMode DropForceMode() const { return _dropForceMode; }

    static void Describe(engine::Type<WeaponInfo>& type);

private:
    helpful::DamagerInfo _damagerInfo;
    bool _dropEquipmentOnDamage = false;
    EquipmentSlots _equipmentSlotToDrop{};
    helpful::FloatValue _dropForce;
    engine::ForceMode _dropForceMode = engine::ForceMode::Force;
};

/// A firearm.
class ShootableInfo : public WeaponInfo {
public:
    /// `Changeable` fires automatically until it is set otherwise.
    ENGINE_NESTED_ENUM(ShootingTypes, Single, Automatic, Changeable);
    ENGINE_NESTED_ENUM(DamageRegisterTypes, Raycast, Projectile);

    const helpful::TimerInfo& ShotPauseTime() const { return _shotPauseTime; }
    const helpful::FloatValue& RecoilForce() const { return _recoilForce; }
    ShootingTypes ShootingType() const { return _shootingType; }
    DamageRegisterTypes DamageRegisterType() const { return _damageRegisterType; }
    /// Aimed anew for each ray. With the origin type `Transform` it starts at the weapon's muzzle.
    helpful::Raycaster& Raycaster() { return _raycaster; }
    engine::Ref<helpful::ProjectileInfo> ProjectileInfo() const { return _projectileInfo; }
    /// m/s
    const helpful::FloatValue& ProjectileSpeed() const { return _projectileSpeed; }
    /// The size of the pool when there is no pause between shots.
    int PrecacheProjectilesCount() const { return _precacheProjectilesCount; }
    /// Projectiles that one round sends off.
    virtual int ProjectilesPerShot() const { return 1; }
    /// The projectiles that a weapon keeps ready: enough for the rounds that one per pause keeps in flight, or else
    /// what the definition asks for. Only the second can come to more than `LoadBudget::MostProjectiles`.
    int ProjectilePoolSize() const;
    /// What gives that size: the count, or the pause that sets it, as "Class.field", and its line as "file:line".
    struct PoolCount {
        std::string Where, Field;
    };
    PoolCount ProjectilePoolCount() const;
    /// A size that reads as 0 becomes 1 for good.
    const helpful::IntValue& AmmoClipSize();
    bool GiveDefaultAmmoCount() const { return _giveDefaultAmmoCount; }
    const helpful::IntValue& DefaultAmmoCount() const { return _defaultAmmoCount; }
    /// The clip of a reloadable weapon still empties.
    bool InfinityAmmo() const { return _infinityAmmo; }

    std::string Validate() const override;
    static void Describe(engine::Type<ShootableInfo>& type);

private:
    helpful::TimerInfo _shotPauseTime;
    helpful::FloatValue _recoilForce;
    ShootingTypes _shootingType = ShootingTypes::Single;
    DamageRegisterTypes _damageRegisterType = DamageRegisterTypes::Raycast;
    helpful::Raycaster _raycaster;
    engine::Ref<helpful::ProjectileInfo> _projectileInfo;
    helpful::FloatValue _projectileSpeed;
    int _precacheProjectilesCount = 0;
    helpful::IntValue _ammoClipSize;
    bool _giveDefaultAmmoCount = false;
    helpful::IntValue _defaultAmmoCount;
    bool _infinityAmmo = false;
};

/// A firearm that fires a fan.
class FractionShootableInfo : public ShootableInfo {
public:
    /// Rays or projectiles in each shot.
    const helpful::IntValue& FractionsCount() const { return _fractionsCount; }
    int ProjectilesPerShot() const override { return _fractionsCount.Value(); }

    static void Describe(engine::Type<FractionShootableInfo>& type);

private:
    helpful::IntValue _fractionsCount;
};

/// A weapon that strikes what is near.
class MeleeInfo : public WeaponInfo {
public:
    /// Pushes away from the weapon's origin; otherwise along `RelativeDamageDirection`, in the origin's space.
    bool CalculateDamageDirection() const { return _calculateDamageDirection; }
    const helpful::Vector3Value& RelativeDamageDirection() const { return _relativeDamageDirection; }
    const helpful::TimerInfo& AttackDelay() const { return _attackDelay; }
    /// How long the zone stays on; 0 is until the use stops.
    const helpful::TimerInfo& AttackTime() const { return _attackTime; }
    /// The least time between hits.
    const helpful::TimerInfo& DamageDelay() const { return _damageDelay; }

    std::string Validate() const override;
    static void Describe(engine::Type<MeleeInfo>& type);

private:
    bool _calculateDamageDirection = true;
    helpful::Vector3Value _relativeDamageDirection;
    helpful::TimerInfo _attackDelay;
    helpful::TimerInfo _attackTime;
    helpful::TimerInfo _damageDelay;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Weapons

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Weapons;
}
