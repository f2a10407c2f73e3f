/*
 * Ranks hits on colliders by how close they come to the origin, for the container's nearest-only
 * mode.
 */
#include "utils/sensing/RaycastObjectsContainer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

ENGINE_REGISTER(ColliderRaycastObjectsContainer);

void ColliderRaycastObjectsContainer::PutNearestFirst(std::span<RaycastHit> hits, Vector3 origin) const {
    // Needs at least one hit, which CastAndChoose ensures.
    HelpersAndExtensions::GetNearestHitToClosestPoint(hits, origin, hits[0]);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
