#pragma once

#include <array>

#include "engine/physics/simulation/Convex.h"

namespace engine::simulation {

/// One face of a triangle mesh.
struct Triangle {
    std::array<Vector3, 3> Corners;

    /// Out of the front face.
    Vector3 Normal() const {
        const Vector3 normal = Cross(Corners[1] - Corners[0], Corners[2] - Corners[0]);
        return normal / std::max(normal.Length(), 1e-20f);
    }
    /// Out of the face that `point` sees.
    Vector3 NormalTowards(Vector3 point) const {
        const Vector3 normal = Normal();
        return Dot(normal, point - Corners[0]) < 0 ? -normal : normal;
    }
    /// Whether `point` lies straight above or below the triangle. A hair of tolerance closes the seams.
    bool Covers(Vector3 point) const {
        constexpr float Tolerance = 2e-4f;
        const Vector3 normal = Normal();
        for (int i = 0; i < 3; ++i) {
            const Vector3 edge = Corners[(i + 1) % 3] - Corners[i];
            const float inside = Dot(Cross(normal, edge), point - Corners[i]);
            if (inside < 0 && inside * inside > Tolerance * Tolerance * edge.LengthSquared()) return false;
        }
        return true;
    }
    /// How far `convex` stays off the triangle's plane on the side of `normal`; negative where it reaches through.
    float Clearance(const Convex& convex, Vector3 normal) const {
        return Dot(convex.Support(-normal) - Corners[0], normal) - convex.Skin;
    }
    Convex AsConvex() const& { return {.Points = Corners}; }
};

}  // namespace engine::simulation
