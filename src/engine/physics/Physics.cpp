/*
 * Answers rays, sweeps and overlap tests against the simulation's shape index, and passes gravity
 * and ignored pairs on to the simulation. Rays and sweeps become a Cast, which checks its input
 * and hands hits to a receiver that keeps the nearest, fills a buffer or collects them all.
 * Overlap tests share ForEachOverlap. Both paths filter shapes with Acceptor.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

using simulation::Convex;
using simulation::Hit;
using simulation::Shape;
using HitReceiver = simulation::Visitor<const Hit&>;

/// Stands in for an endless cast; nothing in a scene is farther.
constexpr float MaxReach = 100'000;

// Takes in pending changes to the scene first, so a query sees a collider where it has just been
// moved, without waiting for the next step.
simulation::Simulation& Current() {
    return Service<PhysicsSystem>().Current();
}

auto Acceptor(QueryFilter filter) {
    return [filter](const Shape& shape) {
        // Only Ignore drops triggers; Default and Collide both find them. A shape without a
        // carrier has no body that could switch its detection off.
        return filter.Layers.Contains(shape.Layer) && !(shape.IsTrigger && filter.Triggers == QueryTriggers::Ignore) &&
               !(shape.Carrier && !shape.Carrier->DetectsCollisions);
    };
}

Convex ToConvex(const QueryShape& shape) {
    return {.Pose = {shape.Center, shape.Rotation}, .HalfExtents = shape.HalfExtents, .Skin = shape.Radius};
}

QueryShape FromConvex(const Convex& convex) {
    return {convex.Pose.Position, convex.Pose.Rotation, convex.HalfExtents, convex.Skin};
}

bool IsFinite(const QueryShape& shape) {
    return shape.Center.IsFinite() && shape.Rotation.IsFinite() && shape.HalfExtents.IsFinite() &&
           std::isfinite(shape.Radius);
}

/// A ray, or the sweep of a solid.
struct Cast {
    QueryShape Solid;
    bool IsRay;
    Vector3 Direction;
    float MaxDistance;
    QueryFilter Filter;

    void Run(HitReceiver receive) const {
        const Vector3 direction = Direction.Normalized();
        // Bad input counts as a miss, without an error. The distance test is written as a negation
        // so that NaN fails it too; a plain test for less than 0 would let NaN through.
        if (direction == Vector3::Zero || !direction.IsFinite() || !IsFinite(Solid) || !(MaxDistance >= 0)) return;

        // The default distance, Infinity, becomes 100,000 here, so the index works with a finite
        // reach.
        const float reach = std::min(MaxDistance, MaxReach);
        if (IsRay) {
            Current().Shapes().Raycast(Solid.Center, direction, reach, Acceptor(Filter), receive);
        } else {
            Current().Shapes().Sweep(ToConvex(Solid), direction, reach, Acceptor(Filter), receive);
        }
    }
};

RaycastHit ToRaycastHit(const Hit& hit) {
    return {hit.Target->Owner, hit.Point, hit.Normal, hit.Distance};
}

bool IsNearer(const RaycastHit& one, const RaycastHit& other) {
    // Equal distances are settled by instance id, so the order does not depend on the order in
    // which the index finds the shapes.
    if (one.Distance != other.Distance) return one.Distance < other.Distance;
    return one.Collider->InstanceId() < other.Collider->InstanceId();
}

std::optional<RaycastHit> Nearest(const Cast& cast) {
    std::optional<Hit> nearest;
    cast.Run(simulation::KeepNearest(nearest));
    return nearest ? std::optional(ToRaycastHit(*nearest)) : std::nullopt;
}

int FillNearestFirst(const Cast& cast, std::span<RaycastHit> hits) {
    std::size_t count = 0;
    cast.Run([&](const Hit& found) {
        const RaycastHit hit = ToRaycastHit(found);
        // Keeps the first count entries sorted while hits arrive in any order. In a full buffer of
        // two with distances 3 and 7, a hit at 5 takes the place of 7, and one at 9 finds its
        // place at the end and is dropped. With room for three, 7 would move up instead.
        const auto place = std::upper_bound(hits.begin(), hits.begin() + count, hit, IsNearer);
        // Also ends the matter for an empty buffer, whose beginning is its end, so nothing is
        // written and the count stays 0.
        if (place == hits.end()) return;
        count = std::min(count + 1, hits.size());
        std::move_backward(place, hits.begin() + count - 1, hits.begin() + count);
        *place = hit;
    });
    return static_cast<int>(count);
}

void ForEachOverlap(const QueryShape& solid, QueryFilter filter, simulation::Visitor<const Shape&> visit) {
    if (!IsFinite(solid)) return;
    const Convex convex = ToConvex(solid);
    Current().Shapes().ForEachIn(convex.Bounds(), [&](const Shape& shape) {
        // The index offers what lies near the solid's bounds. The filter runs before the exact
        // overlap test, which sees the solid from the shape's own frame.
        if (Acceptor(filter)(shape) && shape.Form->Overlaps(simulation::ShapeIndex::SeenFrom(shape, convex))) {
            visit(shape);
        }
    });
}

}  // namespace

QueryShape QueryShape::Sphere(Vector3 center, float radius) {
    // A negative radius counts by its size: -2 gives the same sphere as 2.
    return FromConvex(Convex::Sphere(center, std::abs(radius)));
}

QueryShape QueryShape::Capsule(Vector3 first, Vector3 second, float radius) {
    return FromConvex(Convex::Capsule(first, second, std::abs(radius)));
}

QueryShape QueryShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    return FromConvex(Convex::Cuboid({center, rotation}, halfExtents));
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter) {
    // A ray uses only the centre of the solid; the other members keep their defaults.
    return Nearest({{origin}, true, direction, maxDistance, filter});
}

int Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> hits,
                     QueryFilter filter) {
    return FillNearestFirst({{origin}, true, direction, maxDistance, filter}, hits);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, QueryFilter filter) {
    // Two equal points give a zero direction and therefore no hit.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RaycastHit> Physics::Linecast2D(Vector2 from, Vector2 to, QueryFilter filter) {
    return Linecast(Vector3(from), Vector3(to), filter);
}

std::optional<RaycastHit> Physics::Sweep(const QueryShape& shape, Vector3 direction, float maxDistance,
                                         QueryFilter filter) {
    return Nearest({shape, false, direction, maxDistance, filter});
}

int Physics::Sweep(const QueryShape& shape, Vector3 direction, float maxDistance, std::span<RaycastHit> hits,
                   QueryFilter filter) {
    return FillNearestFirst({shape, false, direction, maxDistance, filter}, hits);
}

std::vector<RaycastHit> Physics::SweepAll(const QueryShape& shape, Vector3 direction, float maxDistance,
                                          QueryFilter filter) {
    std::vector<RaycastHit> hits;
    Cast{shape, false, direction, maxDistance, filter}.Run([&](const Hit& hit) { hits.push_back(ToRaycastHit(hit)); });
    std::sort(hits.begin(), hits.end(), IsNearer);
    return hits;
}

std::vector<Ref<Collider>> Physics::Overlap(const QueryShape& shape, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    ForEachOverlap(shape, filter, [&](const Shape& other) { found.emplace_back(other.Owner); });
    // Ordered by instance id, so the result does not depend on the order of the visit.
    std::sort(found.begin(), found.end(),
              [](auto& one, auto& other) { return one->InstanceId() < other->InstanceId(); });
    return found;
}

bool Physics::Overlaps(const QueryShape& shape, QueryFilter filter) {
    bool found = false;
    ForEachOverlap(shape, filter, [&](const Shape&) { found = true; });
    return found;
}

bool Physics::Overlaps(const QueryShape& shape, QueryFilter filter, bool (*accept)(const Collider&)) {
    bool found = false;
    // Once one collider is accepted, accept is not called again, although the visit runs on
    // through the remaining shapes.
    ForEachOverlap(shape, filter, [&](const Shape& other) { found = found || accept(*other.Owner); });
    return found;
}

Vector3 Physics::Gravity() {
    return Current().Gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    // The gravity set before stays in force.
    if (!gravity.IsFinite()) return Log::Error("Physics refused an invalid gravity");
    Current().Gravity = gravity;
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    // The rule is held for this pair of shapes, so other colliders on the same two objects still
    // meet.
    Current().Rules.SetIgnored(*first._shape, *second._shape, ignore);
    first.Invalidate();
}

}  // namespace engine
