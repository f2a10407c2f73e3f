#pragma once

#include <vector>

#include "engine/road/RoadFollower.h"

namespace engine {
struct RoadPoint;
}

namespace Rudvane {

/// Gives the `AIPath` on its object waypoints along the middle of the road above it, with room to overtake and with
/// speed limits that fall before each bend.
class RoadWaypoints : public engine::RoadFollower {
public:
    float Spacing = 10;       ///< m
    float EdgeMargin = 2.5f;  ///< m between an overtake zone and the edge of the road
    float EndMargin = 0;      ///< m before the end of an open road at which the path ends
    float TopSpeed = 80;      ///< m/s
    float Cornering = 10;     ///< m/s² sideways, which sets the limit in a bend
    float Braking = 8;        ///< m/s², which sets the limits before it
    float Lead = 20;          ///< m by which the limits come early, as a driver brakes only once it is above them

    std::string Validate() const override;
    static void Describe(engine::Type<RoadWaypoints>& type);

protected:
    void Follow(const engine::Road& road) override;

private:
    std::vector<float> PlanSpeeds(const std::vector<engine::RoadPoint>& points, bool looped) const;

    engine::Ref<engine::SceneObject> _generated;
};

}  // namespace Rudvane
