#pragma once

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// What changes for one item that is not stackable. It goes with the item from hand to cell to ground.
struct ItemAttributes {
    virtual ~ItemAttributes() = default;
};

struct EquippableAttributes : ItemAttributes {
    float CapacityLeft = 0;
};

struct WeaponAttributes : EquippableAttributes {};

struct ShootableAttributes : WeaponAttributes {
    int Ammo = 0;  ///< in reserve
    int AmmoInClip = 0;
};

struct MeleeAttributes : WeaponAttributes {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
