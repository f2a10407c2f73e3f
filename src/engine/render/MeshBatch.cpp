/*
 * Draws many placed copies of meshes as one component, grouped in squares on the ground plane so
 * that whole groups can be passed over with one test. `Add` files each copy in the batch's own
 * space; `Submit` and `ForEachDrawnMesh` bring them into the world.
 */
#include "engine/render/MeshBatch.h"

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr float SquareSize = 80;    // m
constexpr float ShrinkFrom = 0.8f;  // of the range

}  // namespace

void MeshBatch::Add(Ref<Mesh> mesh, const Matrix4& placement, Color tint, float range) {
    _copies.Set(_copies.Count() + 1, "a copy of a mesh in a batch");
    const Bounds extent = mesh->LocalBounds().Transformed(placement);
    // Rounded down, not towards zero, so that squares on both sides of the origin stay apart: a
    // centre at x = 100 falls in column 1, one at -10 in column -1.
    const std::pair key(FloorToInt(extent.Center.x / SquareSize), FloorToInt(extent.Center.z / SquareSize));
    Square& square = _squares.try_emplace(key, Square{extent}).first->second;
    square.Extent.Encapsulate(extent);
    square.Items.push_back({mesh, placement, tint, range, extent});

    if (!_bounds) _bounds = extent;
    _bounds->Encapsulate(extent);
    // The world boxes lack the new copy, so the next query has to work them out again even if the
    // object has not moved.
    _placedAt.reset();
}

void MeshBatch::AddOwn(MeshData data, Ref<Material> material) {
    if (data.Indices.empty()) return;
    const Ref<Mesh> mesh = Mesh::Create(this, std::move(data));
    mesh->DefaultMaterials = {material};
    Add(mesh, Matrix4::Identity);
}

void MeshBatch::Submit(RenderQueue& queue) {
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    // Distances are measured in the batch's space, so a scale on the object scales the ranges too.
    const Vector3 eye = GetTransform().InverseTransformPoint(queue.EyePosition());
    for (const auto& [key, square] : _squares) {
        if (!queue.Wants(square.Extent.Transformed(toWorld))) continue;
        for (const Item& item : square.Items) {
            // Full size up to 0.8 of the range, then shrinking to nothing at its end: half size at
            // 0.9.
            const float size = InverseLerp(1, ShrinkFrom, Distance(eye, item.Placement.Position()) / item.Range);
            if (size == 0 || !item.Model) continue;
            Matrix4 placement = toWorld * item.Placement;
            // Only the three axes shrink; the position stays, so a copy dwindles towards its own
            // origin.
            for (int axis = 0; axis < 3; ++axis) placement[axis] = placement[axis] * size;
            queue.Add(*item.Model, {}, placement, item.Tint);
        }
    }
}

void MeshBatch::PlaceInWorld() const {
    const uint32_t pose = GetTransform().Revision();
    if (_placedAt == pose) return;
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    for (const auto& [key, square] : _squares) {
        square.WorldExtent = square.Extent.Transformed(toWorld);
        for (const Item& item : square.Items) item.WorldExtent = item.Extent.Transformed(toWorld);
    }
    _placedAt = pose;
}

void MeshBatch::ForEachDrawnMesh(const std::function<bool(const Bounds&)>& wanted,
                                 const std::function<void(const Mesh&, const Matrix4&)>& visit) const {
    PlaceInWorld();
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    for (const auto& [key, square] : _squares) {
        if (!wanted(square.WorldExtent)) continue;
        for (const Item& item : square.Items) {
            // Copies are visited at full size whatever their range, as there is no eye to measure
            // from.
            if (item.Model && wanted(item.WorldExtent)) visit(*item.Model, toWorld * item.Placement);
        }
    }
}

}  // namespace engine
