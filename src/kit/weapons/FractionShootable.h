#pragma once

#include "kit/weapons/Shootable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

/// A firearm that spends one round on a flat fan of rays or projectiles.
class FractionShootable : public Shootable {
public:
    static void Describe(engine::Type<FractionShootable>& type);

protected:
    bool Shot() override;

private:
    int FractionsCount() const;
    engine::Vector3 FractionDirection(int index, int count) const;

    bool _is2D = false;  ///< the fan stands upright. The aiming transform's scale widens or narrows it.
    engine::Vector3 _projectileDirection;  ///< of the latest fraction
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
