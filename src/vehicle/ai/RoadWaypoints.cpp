#include "vehicle/ai/RoadWaypoints.h"

#include "engine/road/Generated.h"
#include "engine/road/Road.h"
#include "vehicle/ai/AIPath.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float CrawlSpeed = 6;  // m/s at which an open path ends, for the handbrake to do the rest

}  // namespace

void RoadWaypoints::Describe(engine::Type<RoadWaypoints>& type) {
    type.Extends<RoadFollower>();
    type.Field("Spacing", &RoadWaypoints::Spacing, engine::ranges::Sizes);
    type.Field("EdgeMargin", &RoadWaypoints::EdgeMargin);
    type.Field("EndMargin", &RoadWaypoints::EndMargin);
    type.Field("TopSpeed", &RoadWaypoints::TopSpeed);
    type.Field("Cornering", &RoadWaypoints::Cornering);
    type.Field("Braking", &RoadWaypoints::Braking);
    type.Field("Lead", &RoadWaypoints::Lead);
}
ENGINE_REGISTER(RoadWaypoints);

std::string RoadWaypoints::Validate() const {
    return Spacing >= 1 ? "" : "waypoints need a spacing of at least 1 m";
}

void RoadWaypoints::Follow(const Road& road) {
    const float length = road.Length() - (road.Closed ? 0 : EndMargin);
    const int gaps = std::max(RoundToInt(length / Spacing), 1);
    std::vector<RoadPoint> points;
    for (int index = 0; index < gaps + (road.Closed ? 0 : 1); ++index)
        points.push_back(road.PointAt(length * static_cast<float>(index) / static_cast<float>(gaps)));
    const std::vector<float> speeds = PlanSpeeds(points, road.Closed);

    Transform& holder = RenewGenerated(_generated, "Waypoints", GetTransform());
    AIPath& path = *Find<AIPath>();
    path.LoopedPath = road.Closed;
    path.Waypoints.clear();
    for (std::size_t index = 0; index < points.size(); ++index) {
        Transform& place = SceneObject::Create("Waypoint", &holder)->GetTransform();
        place.SetPosition(points[index].Position);
        const float room = std::max(points[index].Width / 2 - EdgeMargin, 0.0f);
        path.Waypoints.push_back({&place, room, room, speeds[index]});
    }
}

std::vector<float> RoadWaypoints::PlanSpeeds(const std::vector<RoadPoint>& points, bool looped) const {
    const auto squaredLimitAt = [&](std::size_t index) {
        if (!looped && index + 1 >= points.size()) return CrawlSpeed * CrawlSpeed;
        const float curvature = std::abs(points[index % points.size()].Curvature);
        return curvature > 0 ? Cornering / curvature : Infinity;
    };

    std::vector<float> speeds;
    for (std::size_t index = 0; index < points.size(); ++index) {
        float squared = TopSpeed * TopSpeed;
        for (std::size_t ahead = 0; ahead < points.size(); ++ahead) {
            const float brakingWay = std::max(static_cast<float>(ahead) * Spacing - Lead, 0.0f);
            squared = std::min(squared, squaredLimitAt(index + ahead) + 2 * Braking * brakingWay);
        }
        speeds.push_back(std::sqrt(squared));
    }
    return speeds;
}

}  // namespace Rudvane
