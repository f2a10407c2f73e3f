#pragma once

#include <optional>
#include <span>

#include "engine/physics/simulation/Frame.h"

namespace engine::simulation {

/// Any convex solid, as a core with a rounded skin: a sphere is a point with a thick skin, a capsule a line.
struct Convex {
    Frame Pose;
    Vector3 HalfExtents;              ///< of the core, when that is a box
    std::span<const Vector3> Points;  ///< if not empty, the core is their hull instead
    float Skin = 0;

    static Convex Sphere(Vector3 center, float radius);
    static Convex Capsule(Vector3 first, Vector3 second, float radius);
    static Convex Cuboid(const Frame& pose, Vector3 halfExtents);

    /// The point of the core that lies farthest along `direction`.
    Vector3 Support(Vector3 direction) const;
    Box Bounds() const;
    /// The same solid inside `region`, cut short beyond it. Single precision cannot measure millimetres against a
    /// floor that is a kilometre wide.
    Convex Near(const Box& region) const;

    template <class Function>
    void ForEachCorner(Function visit) const {
        for (const Vector3 point : Points) visit(Pose * point);
        if (!Points.empty()) return;
        const int flatAxes = (HalfExtents.x == 0) | (HalfExtents.y == 0) << 1 | (HalfExtents.z == 0) << 2;
        for (int corner = 0; corner < 8; ++corner) {
            if (corner & flatAxes) continue;
            visit(Pose * Scale(HalfExtents, Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1)));
        }
    }
};

/// Where one solid meets, or comes nearest to, another.
struct Touch {
    Vector3 Point;       ///< on the other solid
    Vector3 Normal;      ///< from the other solid into this one
    float Distance = 0;  ///< the gap, negative in overlap; for a ray or sweep, the way travelled
};

Touch Measure(const Convex& own, const Convex& other);
/// Whether `Measure` finds them touching or overlapping, without its search for the depth of an overlap.
bool Overlap(const Convex& own, const Convex& other);

/// Moves `own` along the unit `direction` until it meets `other`. An overlap at the start is met at distance 0.
std::optional<Touch> Sweep(Convex own, Vector3 direction, float maxDistance, const Convex& other);

}  // namespace engine::simulation
