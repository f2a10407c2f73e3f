#pragma once

#include <vector>

#include "engine/mesh/MeshBuilder.h"
#include "engine/road/CentreLine.h"

namespace engine {

/// Where a road is held up: about every `spacing` metres and beside each gap, but never on a road that passes below.
/// A spacing of 0 gives none.
std::vector<RoadPoint> PlanSupports(const CentreLine& line, float spacing);

/// A cross-beam under the road, on columns that reach down to the height `footing`.
void AddSupport(MeshBuilder& into, const RoadPoint& point, float footing, Color color);

}  // namespace engine
