/*
 * Turns layer names and a vehicle's bounds into what a line of sight can hit and what it looks
 * past.
 */
#include "support/DrawnScenery.h"

#include "engine/scene/Layers.h"

namespace test {

using namespace engine;

DrawnIn DrawnSceneryIn(const Bounds& region, const SceneObject& vehicle) {
    LayerMask moving{0};
    for (const char* name : {"Vehicle", "Character", "Debris", "Wreckage", "UI", "Trigger"})
        moving = moving | LayerMask::Only(*Layers::Find(name));
    return DrawnIn(region, ~moving, &vehicle);
}

SightFilter LowSceneryOf(const Bounds& bounds, float lowScenery) {
    return [foot = bounds.Min().y, top = bounds.Max().y, lowScenery](const DrawnHit& hit) {
        // A normal with y above 0.7 leans less than about 46 degrees from upright.
        return hit.Behind || hit.Point.y - foot < lowScenery || (hit.Normal.y > 0.7f && hit.Point.y < top);
    };
}

}  // namespace test
