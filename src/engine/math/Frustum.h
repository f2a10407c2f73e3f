#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace engine {

/// The volume a camera sees. The overlap tests may say yes just outside a corner, but never no wrongly.
struct Frustum {
    Plane Planes[6];  ///< left, right, bottom, top, near, far; normals point inwards

    static Frustum FromMatrix(const Matrix4& viewProjection);

    bool Contains(Vector3 point) const { return IntersectsSphere(point, 0); }
    bool IntersectsSphere(Vector3 center, float radius) const;
    bool Intersects(const Bounds& bounds) const;
};

}  // namespace engine
