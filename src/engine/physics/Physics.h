#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

/// Whether a query finds triggers. By default it does.
ENGINE_ENUM(QueryTriggers, Default = 0, Ignore = 1, Collide = 2);

/// Which colliders a query finds.
struct QueryFilter {
    LayerMask Layers = LayerMask::All();
    QueryTriggers Triggers = QueryTriggers::Default;
};

/// The solid that a query sweeps or tests, in world space.
struct QueryShape {
    static QueryShape Sphere(Vector3 center, float radius);
    /// Between the centres of its two ends.
    static QueryShape Capsule(Vector3 first, Vector3 second, float radius);
    static QueryShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation = {});

    Vector3 Center;
    Quaternion Rotation;
    Vector3 HalfExtents;  ///< of a box-shaped core,
    float Radius = 0;     ///< which is this much thicker all round
};

/// Queries and settings of the physical world.
///
/// A direction may have any length; a zero one misses. A ray ignores a collider it starts in, a sweep reports it at
/// distance 0. The forms with a buffer keep the nearest hits, nearest first and one per collider, and give their
/// number.
class Physics {
public:
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                             QueryFilter filter = {});
    static int Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> hits,
                       QueryFilter filter = {});
    static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter = {});
    /// A line in the plane z = 0, for games laid out in two dimensions.
    static std::optional<RaycastHit> Linecast2D(Vector2 from, Vector2 to, QueryFilter filter = {});

    static std::optional<RaycastHit> Sweep(const QueryShape& shape, Vector3 direction, float maxDistance = Infinity,
                                           QueryFilter filter = {});
    static int Sweep(const QueryShape& shape, Vector3 direction, float maxDistance, std::span<RaycastHit> hits,
                     QueryFilter filter = {});
    static std::vector<RaycastHit> SweepAll(const QueryShape& shape, Vector3 direction, float maxDistance,
                                            QueryFilter filter = {});

    /// The colliders that overlap the shape, oldest first.
    static std::vector<Ref<Collider>> Overlap(const QueryShape& shape, QueryFilter filter = {});
    static bool Overlaps(const QueryShape& shape, QueryFilter filter = {});
    /// Whether any of the colliders that overlap the shape is one that `accept` takes. Allocates nothing.
    static bool Overlaps(const QueryShape& shape, QueryFilter filter, bool (*accept)(const Collider&));

    /// m/s²
    static Vector3 Gravity();
    static Vector2 Gravity2D() { return Gravity().XY(); }
    static void SetGravity(Vector3 gravity);

    /// Holds for contacts and triggers, and lasts while the two colliders exist.
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);
};

}  // namespace engine
