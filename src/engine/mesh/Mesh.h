#pragma once

#include <memory>
#include <span>

#include "engine/content/Asset.h"
#include "engine/mesh/MeshData.h"
#include "engine/mesh/MeshTree.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

class Material;

/// Triangles that renderers draw and colliders collide with. It lives in main memory, and can always be read.
class Mesh : public Asset {
public:
    /// What each sub-mesh is drawn with unless its renderer says otherwise; may be shorter than the sub-meshes.
    std::vector<Ref<Material>> DefaultMaterials;

    /// A mesh that is unloaded when its owner is gone.
    static Ref<Mesh> Create(Owner owner, MeshData data, std::string name = {});
    Ref<Mesh> Copy(Owner owner) const;

    const MeshData& Data() const { return _data; }
    /// Works out the bounds, and the normals and a sub-mesh if there are none. Throws if the lists do not agree, or if
    /// the world's meshes have no room for them.
    void SetData(MeshData data);

    const std::vector<Vector3>& Vertices() const { return _data.Positions; }
    const std::vector<uint32_t>& Indices() const { return _data.Indices; }
    /// Moves the vertices, leaving the normals and bounds as they are. Throws if their number differs.
    void SetVertices(std::span<const Vector3> positions);
    /// Works the normals out anew after the vertices have moved. What the modeller's normals added to the bare
    /// geometry, such as smoothing across seams, is kept, so that the parts that have not moved look as they did.
    void RecalculateNormals();
    void RecalculateBounds() { _bounds = _data.CalculateBounds(); }

    const Bounds& LocalBounds() const { return _bounds; }
    /// Changes with every edit.
    uint32_t Revision() const { return _revision; }
    /// The tree of boxes round its triangles, made on first use and kept up with its edits.
    const MeshTree& Tree() const;

    static void Describe(Type<Mesh>& type);

private:
    void TakeNormalBias();
    void Charge(const MeshData& data);

    MeshData _data;
    std::vector<Vector3> _normalBias;  ///< given normals less calculated ones; taken before the first move
    Bounds _bounds;
    uint32_t _revision = 0;
    uint32_t _shapeRevision = 0;  ///< the revision at which the triangles last changed, not only their vertices
    mutable std::unique_ptr<MeshTree> _tree;
    mutable uint32_t _treeRevision = 0;
    Share _vertices{LoadBudget::MeshVertices};
    Share _triangles{LoadBudget::MeshTriangles};
};

}  // namespace engine
