#pragma once

#include "bake/model/Mesh.h"

namespace bake {

/// The triangles of the smallest convex solid around the points; none if they lie in one plane.
Mesh ConvexHull(const Ring& points);

}  // namespace bake
