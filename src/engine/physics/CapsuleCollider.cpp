/*
 * Lists the fields of a capsule for content and turns its radius and tip-to-tip height into a
 * scaled segment with a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/simulation/Geometry.h"

namespace engine {

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<Collider>();
    type.Field("Center", &CapsuleCollider::_center, ranges::Offsets);
    type.Field("Radius", &CapsuleCollider::_radius, ranges::Sizes);
    type.Field("Height", &CapsuleCollider::_height, ranges::Sizes);
    type.Field("Direction", &CapsuleCollider::_direction);
}

std::unique_ptr<simulation::Geometry> CapsuleCollider::BuildGeometry(Vector3 scale, bool) const {
    const int axis = static_cast<int>(_direction);
    const Vector3 size = Abs(scale);
    // The cross-section stays round under uneven scale, so the larger of the two cross axes
    // decides.
    const float radius = std::abs(_radius) * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    Vector3 reach;
    // Radius 0.5 and height 2 at scale 1 reach 2 / 2 - 0.5 = 0.5 each way. A height below the
    // diameter gives 0, which leaves a sphere.
    reach[axis] = std::max(0.0f, _height * size[axis] / 2 - radius);
    const Vector3 center = Scale(_center, scale);
    return simulation::Geometry::Capsule(center - reach, center + reach, radius);
}

ENGINE_REGISTER(CapsuleCollider);

}  // namespace engine
