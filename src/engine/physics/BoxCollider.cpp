/*
 * Lists the fields of a box for content and builds its form at the object's world scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/simulation/Geometry.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("Center", &BoxCollider::_center, ranges::Offsets);
    type.Field("Size", &BoxCollider::_size, ranges::Sizes);
}

std::unique_ptr<simulation::Geometry> BoxCollider::BuildGeometry(Vector3 scale, bool) const {
    // The form takes half extents: a size of 2 at scale 3 gives 3 on that axis.
    return simulation::Geometry::Cuboid(Scale(_center, scale), Scale(_size, scale) / 2);
}

ENGINE_REGISTER(BoxCollider);

}  // namespace engine
