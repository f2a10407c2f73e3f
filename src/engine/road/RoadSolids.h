#pragma once

#include <map>
#include <string>

#include "engine/mesh/MeshBuilder.h"
#include "engine/road/RoadLayout.h"

namespace engine {

/// What vehicles touch of a road: far fewer triangles than are drawn, all facing outward.
struct RoadSolids {
    std::map<std::string, MeshBuilder> Surfaces;  ///< by the surface's name
    MeshBuilder Walls;                            ///< barriers and tunnels
};

RoadSolids BuildRoadSolids(const RoadLayout& layout);

}  // namespace engine
