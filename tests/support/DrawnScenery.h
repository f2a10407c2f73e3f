#pragma once

#include "engine/render/Sightline.h"

namespace test {

/// What is drawn in `region` and stands still, for lines of sight to `vehicle`: the vehicle itself and the layers of
/// whatever moves, of the interface and of triggers are left out.
engine::DrawnIn DrawnSceneryIn(const engine::Bounds& region, const engine::SceneObject& vehicle);

/// Looks past what a vehicle whose meshes span `bounds` may be seen over: whatever rises less than `lowScenery` above
/// its foot, as the ground that it stands on, kerbs and barriers, and ground facing up below its top; and whatever is
/// met from behind, which is not drawn from there.
engine::SightFilter LowSceneryOf(const engine::Bounds& bounds, float lowScenery);

}  // namespace test
