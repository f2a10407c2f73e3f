#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "foundation/tags/Tag.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

// Each search writes the nearest entry to `result`: the earliest of equals, and entry 0 when none qualifies. An empty
// list leaves `result` alone. A positive `upToIndex` limits the search to that many entries. Hits without a collider
// and entries that are gone never qualify.

using Hits = std::span<const engine::RaycastHit>;
using HitFilter = std::function<bool(const engine::RaycastHit&)>;

/// By the distance to the hit point.
void GetNearestHit(Hits hits, engine::Vector3 origin, engine::RaycastHit& result, int upToIndex = 0);
void GetNearestHit(Hits hits, engine::Vector3 origin, engine::RaycastHit& result, const HitFilter& accepts,
                   int upToIndex = 0);
/// These leave out what is listed, and hits at an infinite distance.
void GetNearestHit(Hits hits, engine::Vector3 origin, engine::RaycastHit& result,
                   const std::vector<engine::Ref<helpful::Tag>>& notIncludedTags, int upToIndex = 0);
void GetNearestHit(Hits hits, engine::Vector3 origin, engine::RaycastHit& result,
                   const std::vector<std::string>& notIncludedTags, int upToIndex = 0);
void GetNearestHit(Hits hits, engine::Vector3 origin, engine::RaycastHit& result,
                   const std::vector<engine::Ref<engine::SceneObject>>& notIncludedObjects, int upToIndex = 0);

/// By the distance to the closest point of the hit's collider.
void GetNearestHitToClosestPoint(Hits hits, engine::Vector3 origin, engine::RaycastHit& result, int upToIndex = 0);
void GetNearestHitToClosestPoint(Hits hits, engine::Vector3 origin, engine::RaycastHit& result,
                                 const HitFilter& accepts, int upToIndex = 0);

void GetNearestPoint(std::span<const engine::Vector3> points, engine::Vector3 origin, engine::Vector3& result);
void GetNearestTransform(std::span<const engine::Ref<engine::Transform>> transforms, engine::Vector3 origin,
                         engine::Ref<engine::Transform>& result);
void GetNearestSceneObject(std::span<const engine::Ref<engine::SceneObject>> objects, engine::Vector3 origin,
                           engine::Ref<engine::SceneObject>& result);
void GetColliderWithClosestPoint(std::span<const engine::Ref<engine::Collider>> colliders, engine::Vector3 position,
                                 engine::Ref<engine::Collider>& result);

bool IsPointInsideCollider(const engine::Collider& collider, engine::Vector3 point);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
