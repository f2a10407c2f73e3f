#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

/// 0 for an invalid path.
float GetPathLength(const engine::NavigationPath& path);
void DebugDrawPath(std::span<const engine::Vector3> path, engine::Color color);

// A random point of the navigation mesh near a sphere or a collider's bounding box, or the zero vector when none is
// found. Attempt k accepts a point up to k metres from the mesh. An area mask serves as a filter.

engine::Vector3 RandomNavMeshLocation(engine::Vector3 originPosition, float radius,
                                      const engine::NavigationFilter& filter, int maxIterations);
/// The radius is taken as set, without the transform's scale.
engine::Vector3 RandomNavMeshLocation(const engine::SphereCollider& sphereCollider,
                                      const engine::NavigationFilter& filter, int maxIterations);
engine::Vector3 RandomNavMeshLocation(const engine::Collider& boundsCollider, const engine::NavigationFilter& filter,
                                      int maxIterations);

// These also want the path from the origin to be at least `minPathLength` and shorter than `maxPathLength`.

engine::Vector3 RandomNavMeshLocation(engine::Vector3 originPosition, float radius, float maxPathLength,
                                      float minPathLength, const engine::NavigationFilter& filter, int maxIterations);
engine::Vector3 RandomNavMeshLocation(const engine::SphereCollider& sphereCollider, float maxPathLength,
                                      float minPathLength, const engine::NavigationFilter& filter, int maxIterations);
engine::Vector3 RandomNavMeshLocation(const engine::Collider& boundsCollider, engine::Vector3 originPosition,
                                      float maxPathLength, float minPathLength, const engine::NavigationFilter& filter,
                                      int maxIterations);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
