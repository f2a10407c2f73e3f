/*
 * Describes a ball's local centre and radius and turns them, under the object's scale, into sphere
 * geometry.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/simulation/Geometry.h"

namespace engine {

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>();
    type.Field("Center", &SphereCollider::_center, ranges::Offsets);
    type.Field("Radius", &SphereCollider::_radius, ranges::Sizes);
}

std::unique_ptr<simulation::Geometry> SphereCollider::BuildGeometry(Vector3 scale, bool) const {
    // Abs keeps a mirrored object's radius positive: scale (-2, 1, 1) with radius 0.5 gives a ball
    // of radius 1.
    const Vector3 radii = Abs(scale * _radius);
    return simulation::Geometry::Sphere(Scale(_center, scale), std::max({radii.x, radii.y, radii.z}));
}

ENGINE_REGISTER(SphereCollider);

}  // namespace engine
