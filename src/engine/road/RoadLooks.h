#pragma once

#include <vector>

#include "engine/mesh/MeshBuilder.h"
#include "engine/road/RoadLayout.h"

namespace engine {

class RoadStyle;

/// What is drawn of a piece of road short enough to be culled as one.
struct RoadChunk {
    MeshBuilder Lit;
    MeshBuilder Glowing;  ///< lamps and light strips, which no light or shadow touches
};

/// The deck with its paint, kerbs, barriers, tunnels and supports.
std::vector<RoadChunk> BuildRoadLooks(const RoadLayout& layout, const RoadStyle& style);

}  // namespace engine
