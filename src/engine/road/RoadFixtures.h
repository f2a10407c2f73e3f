#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4.h"
#include "engine/road/RoadLayout.h"

namespace engine {

class Mesh;
class RoadStyle;

/// A model on the edge of a road.
struct PlacedFixture {
    Ref<Mesh> Model;
    Matrix4 Placement;  ///< in the road's space; mirrored on the left edge
};

/// The signs that the road's shape calls for, and the style's lamps and flags where the signs leave room.
std::vector<PlacedFixture> PlaceRoadFixtures(const RoadLayout& layout, const RoadStyle& style);

}  // namespace engine
