/*
 * Makes collision geometry from a mesh: the hull if the collider is convex or its body dynamic,
 * the single triangles otherwise. No mesh gives no geometry and no error, while a mesh that the
 * geometry refuses is logged and also gives null.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/mesh/Mesh.h"
#include "engine/physics/simulation/Geometry.h"

namespace engine {
namespace {

bool HasArea(const Mesh& mesh) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    // Indices left over after the last full triple are ignored: of seven, the first six make two
    // triangles. A triangle whose corners coincide or lie in line has a zero cross product.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 corner = vertices[indices[i]];
        if (Cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner) != Vector3::Zero) return true;
    }
    return false;
}

}  // namespace

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    // Runs even for the same mesh, which is how changed vertices are taken in.
    Reshape();
}

std::string MeshCollider::Validate() const {
    return !_mesh || HasArea(*_mesh) ? "" : "the mesh has no triangle with an area";
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>();
    type.Field("Mesh", &MeshCollider::_mesh);
    type.Field("Convex", &MeshCollider::_convex);
}

std::unique_ptr<simulation::Geometry> MeshCollider::BuildGeometry(Vector3 scale, bool isDynamic) const {
    using simulation::Geometry;
    if (!_mesh) return nullptr;

    auto geometry = _convex || isDynamic ? Geometry::Hull(_mesh->Vertices(), scale)
                                         : Geometry::Triangles(_mesh->Vertices(), _mesh->Indices(), scale);
    if (!geometry) Log::Error("MeshCollider on '{}' refused a degenerate mesh", ObjectName());
    return geometry;
}

ENGINE_REGISTER(MeshCollider);

}  // namespace engine
