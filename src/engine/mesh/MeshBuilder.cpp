/*
 * Gathers vertices in one shared list and indices in a list per slot, then joins the index lists
 * into sub-meshes in Build. The face, box and append methods all come down to AddVertex and
 * AddTriangle, so the winding and slot rules hold for them alike. The chosen slot is kept as an
 * index rather than a reference, because naming a new slot may move the others in memory.
 */
#include "engine/mesh/MeshBuilder.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Vector3 UnitOrUp(Vector3 vector) {
    const float length = vector.Length();
    // Corners in a line give a zero cross product, which cannot be divided by its length.
    return length > 0 ? vector / length : Vector3::Up;
}

}  // namespace

void MeshBuilder::UseSlot(std::string_view slot) {
    // A name not found gives the index one past the end, which is where the new slot is then put.
    _slot = static_cast<size_t>(std::ranges::find(_slots, slot, &Slot::Name) - _slots.begin());
    if (_slot == _slots.size()) _slots.push_back({std::string(slot)});
}

uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv, Color color) {
    _data.Positions.push_back(position);
    _data.Normals.push_back(normal);
    _data.Uvs.push_back(uv);
    _data.Colors.push_back(color);
    return static_cast<uint32_t>(_data.Positions.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Without a chosen slot, triangles go to an unnamed one.
    if (_slots.empty()) UseSlot("");
    std::vector<uint32_t>& indices = _slots[_slot].Indices;
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Both halves share the diagonal from a to c and run the same way round as the quad.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFace(Vector3 a, Vector3 b, Vector3 c, Color color) {
    const Vector3 normal = UnitOrUp(Cross(b - a, c - a));
    const uint32_t first = AddVertex(a, normal, {0, 1}, color);
    AddVertex(b, normal, {0, 0}, color);
    AddVertex(c, normal, {1, 0}, color);
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::AddFace(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    // The cross product of the diagonals takes in all four corners, so a slightly bent quad gets a
    // normal between those of its halves. It points to the same side as Cross(b - a, c - a) would.
    const Vector3 normal = UnitOrUp(Cross(c - a, d - b));
    const uint32_t first = AddVertex(a, normal, {0, 1}, color);
    AddVertex(b, normal, {0, 0}, color);
    AddVertex(c, normal, {1, 0}, color);
    AddVertex(d, normal, {1, 1}, color);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshBuilder::AddBox(Vector3 center, Vector3 size, Quaternion rotation, Color color) {
    // Takes a direction with 1 or -1 on each axis: for size (2, 4, 6), (1, -1, 1) becomes the
    // offset (1, -2, 3), which is then rotated.
    const auto corner = [&](Vector3 direction) { return center + rotation * Scale(direction, size / 2); };
    for (const Vector3 out :
         {Vector3::Right, Vector3::Left, Vector3::Up, Vector3::Down, Vector3::Forward, Vector3::Back}) {
        // The top and bottom need another up, since crossing two parallel vectors gives zero.
        const Vector3 up = out.y == 0 ? Vector3::Up : Vector3::Forward;
        const Vector3 right = Cross(out, up);
        AddFace(corner(out - right - up), corner(out - right + up), corner(out + right + up), corner(out + right - up),
                color);
    }
}

void MeshBuilder::Append(const MeshData& mesh, const Matrix4& placement, Color tint) {
    // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly:
    // under a scale of (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is brought to unit
    // length.
    const Matrix4 normalPlacement = placement.Inverse().Transposed();
    // Taken before any vertex is added, as the offset from the mesh's indices to the builder's.
    const auto first = static_cast<uint32_t>(_data.Positions.size());
    for (size_t i = 0; i < mesh.Positions.size(); ++i) {
        AddVertex(placement.TransformPoint(mesh.Positions[i]),
                  mesh.Normals.empty() ? Vector3::Up : UnitOrUp(normalPlacement.TransformVector(mesh.Normals[i])),
                  mesh.Uvs.empty() ? Vector2::Zero : mesh.Uvs[i],
                  mesh.Colors.empty() ? tint : mesh.Colors[i].Unpacked() * tint);
    }

    // A mirroring placement turns the winding round, so the last two corners are swapped to keep
    // triangles facing out.
    const bool mirrored = placement.Determinant() < 0;
    const size_t chosenSlot = _slot;
    for (const SubMesh& subMesh : mesh.SubMeshes) {
        if (!subMesh.Slot.empty()) UseSlot(subMesh.Slot);
        for (uint32_t i = subMesh.FirstIndex; i + 2 < subMesh.FirstIndex + subMesh.IndexCount; i += 3) {
            AddTriangle(first + mesh.Indices[i], first + mesh.Indices[i + (mirrored ? 2 : 1)],
                        first + mesh.Indices[i + (mirrored ? 1 : 2)]);
        }
        // A named sub-mesh moves the choice, so the index from before is put back for the next
        // one.
        _slot = chosenSlot;
    }
}

MeshData MeshBuilder::Build() {
    size_t indexCount = _data.Indices.size();
    for (const Slot& slot : _slots) indexCount += slot.Indices.size();
    _data.Indices.reserve(indexCount);
    for (Slot& slot : _slots) {
        // The run starts where the joined list ends so far: slots with 6 and 3 indices become runs
        // (0, 6) and (6, 3). A slot that was named but got no triangles still makes an empty
        // sub-mesh.
        _data.SubMeshes.push_back({std::move(slot.Name), static_cast<uint32_t>(_data.Indices.size()),
                                   static_cast<uint32_t>(slot.Indices.size())});
        _data.Indices.insert(_data.Indices.end(), slot.Indices.begin(), slot.Indices.end());
    }
    _slots.clear();
    _slot = 0;

    // A mesh is built once and kept for long, often for the whole run: what the arrays grew by in building is waste.
    _data.Positions.shrink_to_fit();
    _data.Normals.shrink_to_fit();
    _data.Uvs.shrink_to_fit();
    _data.Colors.shrink_to_fit();
    _data.Skin.shrink_to_fit();
    _data.BindPoses.shrink_to_fit();
    _data.SubMeshes.shrink_to_fit();
    return std::exchange(_data, {});
}

}  // namespace engine
