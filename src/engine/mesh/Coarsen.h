#pragma once

#include "engine/mesh/MeshData.h"

namespace engine {

/// What a coarser mesh must keep of the original.
enum class Likeness {
    Outline,  ///< positions only, as for a shadow
    Shading,  ///< also sharp edges, colours and texture coordinates
};

/// Draws together the vertices in each cube of a grid and drops the triangles that collapse. No vertex moves by more
/// than a cube's diagonal, closed shapes stay closed, and the sub-meshes keep their order.
MeshData Coarsen(const MeshData& mesh, float cellSize, Likeness likeness);

}  // namespace engine
