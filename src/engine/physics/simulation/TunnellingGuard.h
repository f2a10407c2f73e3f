#pragma once

#include "engine/physics/simulation/CollisionRules.h"
#include "engine/physics/simulation/ShapeIndex.h"

namespace engine::simulation {

/// Where the guard stopped a body.
struct GuardImpact {
    Hit Where;
    float Impulse = 0;  ///< N s
};

/// Keeps the middle of a body that has just moved from passing through anything immovable. It sweeps a small sphere
/// along the way, and on a hit takes from the motion and the velocity what leads into the surface.
void GuardAgainstTunnelling(Body& body, const ShapeIndex& shapes, const CollisionRules& rules,
                            Visitor<const GuardImpact&> report);

}  // namespace engine::simulation
