#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

/// Collides with a mesh's triangles, or with its convex hull. On a body that physics moves it is always the hull.
/// Rays and wheels see only the front of a triangle; bodies meet both sides.
class MeshCollider : public Collider {
public:
    Ref<Mesh> GetMesh() const { return _mesh; }
    /// Also the way to make the collider follow a mesh whose vertices have changed.
    void SetMesh(Ref<Mesh> mesh);

    std::string Validate() const override;
    static void Describe(Type<MeshCollider>& type);

private:
    std::unique_ptr<simulation::Geometry> BuildGeometry(Vector3 scale, bool isDynamic) const override;

    Ref<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace engine
