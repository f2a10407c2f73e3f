/*
 * Finds which of several hits, points, transforms, objects or colliders is nearest to a position.
 * The searches share PickNearest and differ in the distance function they give it, where infinity
 * leaves an entry out. Hit searches first shorten the list with FirstOf, and those with an
 * exclusion list turn it into a filter for the general version. Since an entry comes back even
 * when none qualifies, a caller who needs a real match has to check the result.
 */
#include "utils/helpers/NearestHelpers.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "foundation/tags/TagExtensions.h"
#include "utils/helpers/VectorHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

using namespace engine;
using helpful::TagExtensions::HasAnyTag;

namespace {

/// `distanceOf` gives infinity for an entry that does not qualify.
template <class T, class DistanceOf>
void PickNearest(std::span<const T> entries, T& result, DistanceOf distanceOf) {
    if (entries.empty()) return;
    const T* nearest = &entries.front();
    float best = Infinity;
    for (const T& entry : entries) {
        const float distance = distanceOf(entry);
        // The strict comparison keeps the earliest of equals and never lets infinity win.
        // Distances of infinity, 5, 3 and 3 pick the third entry.
        if (distance < best) {
            best = distance;
            nearest = &entry;
        }
    }
    result = *nearest;
}

// A count of 0, a negative one or one beyond the end gives the whole list; 2 out of 5 gives the
// first two.
Hits FirstOf(Hits hits, int count) {
    return count > 0 && count < std::ssize(hits) ? hits.first(count) : hits;
}

bool AnyHit(const RaycastHit&) {
    return true;
}

}  // namespace

void GetNearestHit(Hits hits, Vector3 origin, RaycastHit& result, int upToIndex) {
    GetNearestHit(hits, origin, result, AnyHit, upToIndex);
}

void GetNearestHit(Hits hits, Vector3 origin, RaycastHit& result, const HitFilter& accepts, int upToIndex) {
    PickNearest(FirstOf(hits, upToIndex), result, [&](const RaycastHit& hit) {
        // The collider is tested before the filter runs, so filters may use it unchecked, as the
        // ones below do.
        return hit.Collider && accepts(hit) ? Distance(origin, hit.Point) : Infinity;
    });
}

void GetNearestHit(Hits hits, Vector3 origin, RaycastHit& result, const std::vector<Ref<helpful::Tag>>& notIncludedTags,
                   int upToIndex) {
    const auto accepts = [&](const RaycastHit& hit) {
        // This is the distance stored in the hit, which only decides whether it qualifies. The
        // ranking uses the distance from `origin` to the hit point.
        return std::isfinite(hit.Distance) && !HasAnyTag(hit.Collider, notIncludedTags);
    };
    GetNearestHit(hits, origin, result, accepts, upToIndex);
}

void GetNearestHit(Hits hits, Vector3 origin, RaycastHit& result, const std::vector<std::string>& notIncludedTags,
                   int upToIndex) {
    const auto accepts = [&](const RaycastHit& hit) {
        return std::isfinite(hit.Distance) && !HasAnyTag(hit.Collider, notIncludedTags);
    };
    GetNearestHit(hits, origin, result, accepts, upToIndex);
}

void GetNearestHit(Hits hits, Vector3 origin, RaycastHit& result,
                   const std::vector<Ref<SceneObject>>& notIncludedObjects, int upToIndex) {
    // Only the object that the collider itself sits on is compared, so a hit on a child of a
    // listed object still counts.
    const auto accepts = [&](const RaycastHit& hit) {
        return std::isfinite(hit.Distance) &&
               std::ranges::count(notIncludedObjects, Ref(&hit.Collider->GetSceneObject())) == 0;
    };
    GetNearestHit(hits, origin, result, accepts, upToIndex);
}

void GetNearestHitToClosestPoint(Hits hits, Vector3 origin, RaycastHit& result, int upToIndex) {
    GetNearestHitToClosestPoint(hits, origin, result, AnyHit, upToIndex);
}

void GetNearestHitToClosestPoint(Hits hits, Vector3 origin, RaycastHit& result, const HitFilter& accepts,
                                 int upToIndex) {
    // The order can differ from that by hit point: a long wall hit 10 m away may pass within 2 m
    // of the origin, and then ranks by those 2 m.
    PickNearest(FirstOf(hits, upToIndex), result, [&](const RaycastHit& hit) {
        return hit.Collider && accepts(hit) ? Distance(origin, hit.Collider->ClosestPoint(origin)) : Infinity;
    });
}

void GetNearestPoint(std::span<const Vector3> points, Vector3 origin, Vector3& result) {
    PickNearest(points, result, [&](Vector3 point) { return Distance(origin, point); });
}

void GetNearestTransform(std::span<const Ref<Transform>> transforms, Vector3 origin, Ref<Transform>& result) {
    PickNearest(transforms, result, [&](Ref<Transform> transform) {
        return transform ? Distance(origin, transform->Position()) : Infinity;
    });
}

void GetNearestSceneObject(std::span<const Ref<SceneObject>> objects, Vector3 origin, Ref<SceneObject>& result) {
    PickNearest(objects, result, [&](Ref<SceneObject> object) {
        return object ? Distance(origin, object->GetTransform().Position()) : Infinity;
    });
}

// Where the position lies inside several colliders whose closest point is the position itself,
// they tie at 0 and the first in the list wins.
void GetColliderWithClosestPoint(std::span<const Ref<Collider>> colliders, Vector3 position, Ref<Collider>& result) {
    PickNearest(colliders, result, [&](Ref<Collider> collider) {
        return collider ? Distance(position, collider->ClosestPoint(position)) : Infinity;
    });
}

// Relies on ClosestPoint giving back a point inside the collider unchanged. A point on the surface
// counts as inside too.
bool IsPointInsideCollider(const Collider& collider, Vector3 point) {
    return IsZero(collider.ClosestPoint(point) - point);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
