#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// Where a ray or a swept shape met a collider.
struct RaycastHit {
    Ref<engine::Collider> Collider;  ///< none in an empty hit
    Vector3 Point;
    Vector3 Normal;      ///< out of the collider
    float Distance = 0;  ///< m travelled; 0 for a sweep that starts on the collider
};

}  // namespace engine
