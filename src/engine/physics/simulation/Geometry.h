#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation/TriangleTree.h"

namespace engine::simulation {

/// The form of a collider, at its final size, in its own space: one convex solid or a mesh of triangles.
class Geometry {
public:
    static std::unique_ptr<Geometry> Cuboid(Vector3 center, Vector3 halfExtents);
    static std::unique_ptr<Geometry> Sphere(Vector3 center, float radius);
    static std::unique_ptr<Geometry> Capsule(Vector3 first, Vector3 second, float radius);
    /// A simplified hull. None if the points are not finite or span no area.
    static std::unique_ptr<Geometry> Hull(std::span<const Vector3> points, Vector3 scale);
    /// None if a point is not finite or no triangle has an area.
    static std::unique_ptr<Geometry> Triangles(std::span<const Vector3> points, std::span<const uint32_t> indices,
                                               Vector3 scale);

    const Box& Bounds() const { return _bounds; }
    /// None for a convex solid.
    const TriangleTree* Mesh() const { return _mesh.get(); }
    bool IsCuboid() const { return _kind == Kind::Cuboid; }
    /// The convex solid, placed at `pose`.
    Convex Solid(const Frame& pose = {}) const;

    Vector3 Centroid() const { return _mesh ? _bounds.Center() : _solid.Pose.Position; }
    float Volume() const;
    /// Per kilogram, about the centroid, when the geometry is turned by `rotation`.
    Vector3 Inertia(Quaternion rotation) const;
    /// A sphere of this radius around the centroid stays inside.
    float InnerRadius() const;

    /// Misses a solid it starts in and the back of a triangle. `direction` has unit length.
    std::optional<Touch> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
    std::optional<Touch> Sweep(const Convex& moving, Vector3 direction, float maxDistance) const;
    bool Overlaps(const Convex& convex) const;
    /// The point itself when it is inside a solid.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The surface, front faces outward; round solids are approximated.
    void ForEachTriangle(Visitor<const Triangle&> visit) const;

private:
    enum class Kind { Cuboid, Round, Hull, Mesh };

    /// The inside is where Dot(Normal, point) < Offset.
    struct Face {
        Vector3 Normal;
        float Offset = 0;
    };

    static std::unique_ptr<Geometry> FromSolid(Kind kind, const Convex& solid);
    std::optional<Touch> RaycastFaces(Vector3 origin, Vector3 direction, float maxDistance) const;
    std::optional<Touch> RaycastMesh(Vector3 origin, Vector3 direction, float maxDistance) const;

    Kind _kind = Kind::Mesh;
    Box _bounds;
    Convex _solid;
    std::vector<Vector3> _hullPoints;  ///< what `_solid.Points` looks at
    std::vector<Face> _faces;          ///< of a cuboid or hull, for exact rays
    std::unique_ptr<TriangleTree> _mesh;
};

}  // namespace engine::simulation
