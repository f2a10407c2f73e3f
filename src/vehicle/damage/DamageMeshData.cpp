/*
 * Keeps a dented mesh's vertices in memory and writes them to the mesh and its optional collider
 * on request.
 */
#include "vehicle/damage/DamageMeshData.h"

#include "engine/mesh/Mesh.h"
#include "engine/physics/MeshCollider.h"

namespace Rudvane {

DamageMeshData::DamageMeshData(engine::Ref<engine::Transform> transform, engine::Ref<engine::Mesh> mesh,
                               engine::Ref<engine::MeshCollider> collider)
    : Transform(transform), Mesh(mesh), MeshCollider(collider), InitialVerts(mesh->Vertices()), Verts(InitialVerts) {}

void DamageMeshData::Show() const {
    if (!Exists()) return;
    Mesh->SetVertices(Verts);
    if (MeshCollider) MeshCollider->SetMesh(Mesh);
}

void DamageMeshData::Rebuild(bool calculateNormals) {
    // Cleared before the check, so an entry whose transform or mesh is gone does not stay marked.
    Damaged = false;
    if (!Exists()) return;
    Show();
    if (calculateNormals) Mesh->RecalculateNormals();
    Mesh->RecalculateBounds();
}

}  // namespace Rudvane
