#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/mesh/PackedColor.h"

namespace engine {

/// A run of triangles drawn with one material.
struct SubMesh {
    std::string Slot;  ///< the name under which a renderer can replace the material
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// The bones that carry a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<uint16_t, 4> Bones{};
    std::array<float, 4> Weights{};
};

/// Triangles as plain arrays. Seen from outside a triangle runs clockwise, so Cross(b - a, c - a) points out.
struct MeshData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;     ///< this and the next three hold one entry for each position, or none
    std::vector<Vector2> Uvs;         ///< (0, 0) is the top left of a picture
    std::vector<PackedColor> Colors;  ///< multiplied with the material's colour
    std::vector<BoneWeights> Skin;
    std::vector<Matrix4> BindPoses;  ///< mesh space to the space of each bone
    std::vector<uint32_t> Indices;
    std::vector<SubMesh> SubMeshes;

    Bounds CalculateBounds() const;
    /// Averages the triangles around each vertex, so an edge stays sharp where its vertices are not shared.
    void CalculateNormals();
};

}  // namespace engine
