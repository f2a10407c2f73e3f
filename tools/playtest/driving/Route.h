#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/road/CentreLine.h"

namespace engine {
class Road;
}

namespace playtest {

/// The centre line ahead of a vehicle, across all the roads that are laid end to end.
class Route {
public:
    static constexpr float Spacing = 2;  ///< m between points

    /// Looks ahead afresh from a position. The first point lies at or just behind it.
    void Update(engine::Vector3 position);

    /// Empty in a scene without a road.
    const std::vector<engine::RoadPoint>& Points() const { return _points; }
    /// Whether the road stops at the last point.
    bool Ends() const { return _ends; }

    /// Metres from the first point to where the route passes a position that is still near its start.
    float ProgressAt(engine::Vector3 position) const;
    /// The place `offset` metres right of the middle. Beyond the last point the route runs straight on.
    engine::Vector3 PlaceAt(float progress, float offset) const;
    std::size_t IndexAt(float progress) const;

private:
    void Locate(engine::Vector3 position, const std::vector<engine::Ref<engine::Road>>& roads);

    engine::Ref<engine::Road> _road;
    float _distance = 0;
    std::vector<engine::RoadPoint> _points;
    bool _ends = false;
};

}  // namespace playtest
