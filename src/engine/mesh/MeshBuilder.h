#pragma once

#include <string_view>

#include "engine/mesh/MeshData.h"

namespace engine {

/// Collects triangles slot by slot, in any order. Corners are given clockwise as seen from outside.
class MeshBuilder {
public:
    /// Chooses the sub-mesh of the triangles that follow. Sub-meshes keep the order in which they were first named.
    void UseSlot(std::string_view slot);

    uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv = {}, Color color = Color::White);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    /// Flat-shaded faces with vertices of their own. A quad shows a whole picture, with `a` at the bottom left.
    void AddFace(Vector3 a, Vector3 b, Vector3 c, Color color = Color::White);
    void AddFace(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color = Color::White);
    void AddBox(Vector3 center, Vector3 size, Quaternion rotation = {}, Color color = Color::White);
    /// Adds a placed and tinted copy of a mesh, each named sub-mesh to the slot of its name and the rest to this one.
    void Append(const MeshData& mesh, const Matrix4& placement = {}, Color tint = Color::White);

    bool IsEmpty() const { return _data.Positions.empty(); }
    /// Hands over what was collected and starts again.
    MeshData Build();

private:
    struct Slot {
        std::string Name;
        std::vector<uint32_t> Indices;
    };

    MeshData _data;
    std::vector<Slot> _slots;
    size_t _slot = 0;
};

}  // namespace engine
