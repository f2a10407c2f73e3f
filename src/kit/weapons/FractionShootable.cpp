/*
 * Fires several fractions per round through the machinery of Shootable, which checks the clip,
 * calls Shot and spends the round. Shot works out one direction per fraction and either casts a
 * ray or launches a free projectile from the pool.
 */
#include "kit/weapons/FractionShootable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

using namespace engine;

void FractionShootable::Describe(Type<FractionShootable>& type) {
    type.Extends<Shootable>();
    type.Field("_is2D", &FractionShootable::_is2D);
}
ENGINE_REGISTER(FractionShootable);

// The result tells Shootable::OnUsing whether to spend a round, and one fraction fired is enough.
// With five fractions and two free projectiles, two fly and one round goes.
bool FractionShootable::Shot() {
    const int count = FractionsCount();
    bool fired = false;
    for (int index = 0; index < count; ++index) {
        _projectileDirection = FractionDirection(index, count);
        if (FiresRays()) {
            FireRay(_projectileDirection);
            fired = true;
        } else if (const Ref<helpful::Projectile> projectile = FreeProjectile()) {
            Launch(*projectile, _shotDirectionTransform->Position(), _projectileDirection);
            fired = true;
        }
    }
    return fired;
}

int FractionShootable::FractionsCount() const {
    return Info().As<helpful::FractionShootableInfo>()->FractionsCount().Value();
}

Vector3 FractionShootable::FractionDirection(int index, int count) const {
    // Spaces the fractions evenly strictly between -1 and 1. Three fractions give -0.5, 0 and 0.5;
    // a single one gives 0, straight ahead.
    const float spread = 2.0f / static_cast<float>(count + 1) * static_cast<float>(index + 1) - 1;
    return _shotDirectionTransform->TransformVector(_is2D ? Vector3(0, spread, 1) : Vector3(spread, 0, 1)).Normalized();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
