#pragma once

#include <vector>

#include "engine/Core.h"

namespace engine {
class Mesh;
class MeshCollider;
}  // namespace engine

namespace Rudvane {

/// One mesh that dents: a vehicle's own copy, with its vertices as they were and as they are.
struct DamageMeshData {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::Mesh> Mesh;
    engine::Ref<engine::MeshCollider> MeshCollider;  ///< optional: follows the mesh
    std::vector<engine::Vector3> InitialVerts;
    std::vector<engine::Vector3> Verts;
    bool Damaged = false;  ///< `Verts` has changed since the mesh was last written

    DamageMeshData(engine::Ref<engine::Transform> transform, engine::Ref<engine::Mesh> mesh,
                   engine::Ref<engine::MeshCollider> collider);

    bool Exists() const { return Transform && Mesh; }
    /// Writes the vertices into the mesh and the collider, and nothing else.
    void Show() const;
    /// `Show`, with new bounds and, if asked for, normals.
    void Rebuild(bool calculateNormals);
};

}  // namespace Rudvane
