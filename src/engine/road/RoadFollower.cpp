/*
 * Ties a component to its road: `Follow` runs once at creation and again after each rebuild.
 */
#include "engine/road/RoadFollower.h"

#include "engine/Core.h"
#include "engine/road/Road.h"

namespace engine {

void RoadFollower::Describe(Type<RoadFollower>& type) {
    // After the road itself, which is then already built when `Follow` first reads it.
    type.ExecutionOrder(Road::ExecutionOrder + 1);
}

Ref<Road> RoadFollower::FindRoad() const {
    return FindInParents<Road>();
}

void RoadFollower::Created() {
    const Ref<Road> road = FindRoad();
    if (!road) return Log::Error("'{}' has no road to follow", ObjectName());
    road->Rebuilt.Add({this, [this, road] { Follow(*road); }});
    Follow(*road);
}

}  // namespace engine
