#include "vehicle/ai/RoadWaypoints.h"

#include "engine/road/Generated.h"
#include "engine/road/Road.h"
#include "engine/scene/LoadBudget.h"
#include "vehicle/ai/AIPath.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float CrawlSpeed = 6;  // m/s at which an open path ends, for the handbrake to do the rest
/// m/s² of cornering or braking: what no tyre can do lies far above, and a driver who cannot brake at all plans for
/// every bend of the road at once.
constexpr ValueRange Grips{0.1, 1'000};
constexpr ValueRange TopSpeeds{0, 1'000};  // m/s

}  // namespace

void RoadWaypoints::Describe(engine::Type<RoadWaypoints>& type) {
    type.Extends<RoadFollower>();
    type.Field("Spacing", &RoadWaypoints::Spacing, engine::ranges::Sizes);
    type.Field("EdgeMargin", &RoadWaypoints::EdgeMargin, engine::ranges::Sizes);
    type.Field("EndMargin", &RoadWaypoints::EndMargin, engine::ranges::Sizes);
    type.Field("TopSpeed", &RoadWaypoints::TopSpeed, TopSpeeds);
    type.Field("Cornering", &RoadWaypoints::Cornering, Grips);
    type.Field("Braking", &RoadWaypoints::Braking, Grips);
    type.Field("Lead", &RoadWaypoints::Lead, engine::ranges::Sizes);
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

    // Each is an object of the world, which a fine spacing along a long road could fill.
    LoadBudget::Charge(points.size(), *this, "Spacing", _generated ? LoadBudget::ObjectsIn(*_generated) : 0);
    Transform& holder = RenewGenerated(_generated, "Waypoints", GetTransform());
    const Ref<AIPath> found = Find<AIPath>();
    if (!found) throw std::invalid_argument("RoadWaypoints needs an AIPath on its object to give the waypoints to");
    AIPath& path = *found;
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
            // No bend further on can ask for less than a driver brakes to on the way there.
            if (2 * Braking * brakingWay >= squared) break;
            squared = std::min(squared, squaredLimitAt(index + ahead) + 2 * Braking * brakingWay);
        }
        speeds.push_back(std::sqrt(squared));
    }
    return speeds;
}

}  // namespace Rudvane
