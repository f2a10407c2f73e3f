#pragma once

#include <compare>

#include "engine/mesh/Coarsen.h"

namespace engine {

/// Which version of a mesh to draw.
struct MeshDetail {
    float CellSize = 0;  ///< in the mesh's units, a power of two; 0 is the mesh as it is
    Likeness Kept = Likeness::Shading;

    auto operator<=>(const MeshDetail&) const = default;
};

}  // namespace engine
