#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/mesh/MeshData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

class Mesh;

/// Draws thousands of meshes that never move against each other, without a scene object for each.
class MeshBatch : public Renderer {
public:
    /// `placement` is in this object's space. Towards `range`, in metres from the camera, the mesh shrinks to nothing.
    /// Throws if the world's batches have no room for another copy.
    void Add(Ref<Mesh> mesh, const Matrix4& placement, Color tint = Color::White, float range = Infinity);
    /// Makes a mesh that lives as long as the batch. Without a material it is matte; without triangles, left out.
    void AddOwn(MeshData data, Ref<Material> material = nullptr);

    Bounds LocalBounds() const override { return _bounds.value_or(Bounds{}); }
    void Submit(RenderQueue& queue) override;
    void ForEachDrawnMesh(const std::function<bool(const Bounds&)>& wanted,
                          const std::function<void(const Mesh&, const Matrix4&)>& visit) const override;

private:
    struct Item {
        Ref<Mesh> Model;
        Matrix4 Placement;
        Color Tint;
        float Range = Infinity;
        Bounds Extent;  ///< in this object's space
        mutable Bounds WorldExtent;
    };

    /// The items in one square of the map, which are culled together first.
    struct Square {
        Bounds Extent;
        std::vector<Item> Items;
        mutable Bounds WorldExtent;
    };

    /// Brings the extents in the world up to the batch's pose: lines of sight test them by the thousand.
    void PlaceInWorld() const;

    std::map<std::pair<int, int>, Square> _squares;
    std::optional<Bounds> _bounds;
    mutable std::optional<uint32_t> _placedAt;  ///< the pose revision that the extents in the world were placed at
    Share _copies{LoadBudget::PlacedCopies};
};

}  // namespace engine
