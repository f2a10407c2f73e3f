#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A half line.
struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward;  ///< unit length, if distances along the ray are to be metres

    constexpr Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
