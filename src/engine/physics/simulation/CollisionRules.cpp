/*
 * Answers whether two shapes may touch, from three shared tables: a bit mask for each layer, a set
 * of ignored id pairs and a list of jointed bodies. The setters keep the masks symmetric and the
 * id pairs sorted, so `Meet` gives one answer whichever shape comes first. The three questions
 * weigh the tables differently: a wheel's ground takes no notice of ignored pairs, and a walker's
 * obstacle none of joints.
 */
#include "engine/physics/simulation/CollisionRules.h"

#include <algorithm>

namespace engine::simulation {
namespace {

bool Detects(const Shape& shape) {
    return !shape.Carrier || shape.Carrier->DetectsCollisions;
}

bool IsPushable(const Shape& shape) {
    return shape.Carrier && shape.Carrier->IsDynamic();
}

bool IsMobile(const Shape& shape) {
    return shape.Carrier || shape.IsWalker;
}

}  // namespace

void CollisionRules::SetLayersMeet(int first, int second, bool meet) {
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        // Layers 3 and 5 change bit 5 of row 3 and bit 3 of row 5. Both must lie in 0 to 31.
        _layers[row] = (_layers[row] & ~(1u << column)) | uint32_t{meet} << column;
    }
}

void CollisionRules::SetIgnored(const Shape& first, const Shape& second, bool ignored) {
    if (ignored) {
        // Smaller id first, so that (7, 4) and (4, 7) are one entry.
        _ignored.insert(std::minmax(first.Id, second.Id));
    } else {
        _ignored.erase(std::minmax(first.Id, second.Id));
    }
}

void CollisionRules::Forget(const Shape& shape) {
    std::erase_if(_ignored, [&](const auto& pair) { return pair.first == shape.Id || pair.second == shape.Id; });
}

void CollisionRules::Part(const Body* first, const Body* second) {
    // Takes out one entry, so bodies held by two joints stay apart until both are gone. The order
    // must be the one given to `Join`.
    const auto found = std::find(_joined.begin(), _joined.end(), std::pair(first, second));
    if (found != _joined.end()) _joined.erase(found);
}

bool CollisionRules::Meet(const Shape& first, const Shape& second) const {
    if (!LayersMeet(first.Layer, second.Layer) || !Detects(first) || !Detects(second)) return false;
    // The null test matters: two shapes without a body have equal carriers too.
    if (first.Carrier && first.Carrier == second.Carrier) return false;
    if (first.Form->Mesh() && second.Form->Mesh()) return false;

    // Solid contact needs a body that can be pushed. A walker on bare ground makes none, yet it
    // does set off a trigger.
    const bool matters = first.IsTrigger || second.IsTrigger ? IsMobile(first) || IsMobile(second)
                                                             : IsPushable(first) || IsPushable(second);
    return matters && !AreJoined(first.Carrier, second.Carrier) && !_ignored.contains(std::minmax(first.Id, second.Id));
}

bool CollisionRules::Supports(const Shape& ground, const Body& body, int layer) const {
    return ground.Carrier != &body && !ground.IsTrigger && body.DetectsCollisions && Detects(ground) &&
           LayersMeet(layer, ground.Layer) && !AreJoined(&body, ground.Carrier);
}

bool CollisionRules::Blocks(const Shape& obstacle, const Shape& walker) const {
    return &obstacle != &walker && !obstacle.IsTrigger && Detects(obstacle) &&
           LayersMeet(obstacle.Layer, walker.Layer) && !_ignored.contains(std::minmax(obstacle.Id, walker.Id));
}

bool CollisionRules::AreJoined(const Body* first, const Body* second) const {
    return first && second && std::any_of(_joined.begin(), _joined.end(), [&](const auto& pair) {
               return pair == std::pair(first, second) || pair == std::pair(second, first);
           });
}

}  // namespace engine::simulation
