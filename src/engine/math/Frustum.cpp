#include "engine/math/Frustum.h"

#include "engine/math/Matrix4.h"

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4& viewProjection) {
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        const Vector4 plane = viewProjection.Row(3) + viewProjection.Row(side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
        const float length = plane.XYZ().Length();
        frustum.Planes[side] = length > 0 ? Plane{plane.XYZ() / length, plane.w / length} : Plane{Vector3::Zero, 0};
    }
    return frustum;
}

bool Frustum::IntersectsSphere(Vector3 center, float radius) const {
    for (const Plane& plane : Planes) {
        if (plane.SignedDistance(center) < -radius) return false;
    }
    return true;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& plane : Planes) {
        if (plane.SignedDistance(bounds.Center) < -Dot(Abs(plane.Normal), bounds.Extents)) return false;
    }
    return true;
}

}  // namespace engine
