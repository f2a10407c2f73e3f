#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Shape.h"

namespace engine::simulation {

/// Decides what meets what.
class CollisionRules {
public:
    CollisionRules() { _layers.fill(~0u); }

    bool LayersMeet(int first, int second) const { return _layers[first] >> second & 1; }
    void SetLayersMeet(int first, int second, bool meet);

    void SetIgnored(const Shape& first, const Shape& second, bool ignored);
    /// Drops the ignored pairs of a shape that is gone for good.
    void Forget(const Shape& shape);

    /// Keeps two jointed bodies from colliding. Calls are counted.
    void Join(const Body* first, const Body* second) { _joined.emplace_back(first, second); }
    void Part(const Body* first, const Body* second);

    /// Whether the two make contacts or trigger calls.
    bool Meet(const Shape& first, const Shape& second) const;
    /// Whether a wheel of `body`, on `layer`, can stand on `ground`.
    bool Supports(const Shape& ground, const Body& body, int layer) const;
    /// Whether `obstacle` is in the way of a shape that is walked about.
    bool Blocks(const Shape& obstacle, const Shape& walker) const;

private:
    bool AreJoined(const Body* first, const Body* second) const;

    std::array<uint32_t, 32> _layers;
    std::set<std::pair<uint32_t, uint32_t>> _ignored;
    std::vector<std::pair<const Body*, const Body*>> _joined;
};

}  // namespace engine::simulation
