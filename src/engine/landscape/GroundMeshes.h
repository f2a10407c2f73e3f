#pragma once

#include <span>

#include "engine/landscape/Ground.h"
#include "engine/mesh/MeshData.h"

namespace engine {

struct GroundPaint;

/// The coloured land and water of one patch.
MeshData PaintGround(const Ground::Patch& patch, const GroundPaint& paint, float waterLine);

/// The land on which something that leaves the road can come down. `floor` is the least height it may have.
MeshData BuildGroundSolid(std::span<const Ground::Patch> patches, float floor);

}  // namespace engine
