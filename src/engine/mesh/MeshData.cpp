/*
 * Derives bounds and normals from the positions and indices alone; each index must lie within
 * Positions.
 */
#include "engine/mesh/MeshData.h"

namespace engine {

Bounds MeshData::CalculateBounds() const {
    if (Positions.empty()) return {};
    // Starting at a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Vector3 min = Positions.front();
    Vector3 max = min;
    for (const Vector3 position : Positions) {
        min = Min(min, position);
        max = Max(max, position);
    }
    return Bounds::FromMinMax(min, max);
}

void MeshData::CalculateNormals() {
    Normals.assign(Positions.size(), Vector3::Zero);
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vector3 corner = Positions[Indices[i]];
        // The length is twice the triangle's area, so larger triangles weigh more in the sum.
        const Vector3 areaNormal = Cross(Positions[Indices[i + 1]] - corner, Positions[Indices[i + 2]] - corner);
        for (size_t j = i; j < i + 3; ++j) Normals[Indices[j]] += areaNormal;
    }
    for (Vector3& normal : Normals) {
        // Not Normalized(): the triangles of a small part have areas below its threshold.
        const float length = normal.Length();
        // Vertices that no triangle uses have a zero sum and get Up.
        normal = length > 0 ? normal / length : Vector3::Up;
    }
}

}  // namespace engine
