#pragma once

#include <vector>

#include "engine/Core.h"

namespace Rudvane {

class BaseAIConfigAsset;

/// A driving line for computer drivers: a smooth curve through waypoints, whose positions are taken once, at creation.
class AIPath : public engine::Component {
public:
    /// A place that the line passes through.
    struct WaypointData {
        engine::Ref<engine::Transform> Point;
        float OvertakeZoneLeft = 0;   ///< m that a driver may leave the line by
        float OvertakeZoneRight = 0;  ///< m
        float SpeedLimit = 0;         ///< m/s

        engine::Vector3 position() const { return Point ? Point->Position() : engine::Vector3::Zero; }
        engine::Vector3 localPosition() const { return Point ? Point->LocalPosition() : engine::Vector3::Zero; }

        static void Describe(engine::Type<WaypointData>& type);
    };

    /// The line at one distance along it.
    struct RoutePoint {
        engine::Vector3 Position;
        engine::Vector3 Direction;  ///< zero beyond the end of an open path
        float OvertakeZoneLeft = 0;
        float OvertakeZoneRight = 0;
        float SpeedLimit = 0;
    };

    bool LoopedPath = true;
    float MaxSpeedLimit = 150;                     ///< m/s; caps that of every waypoint
    engine::Ref<BaseAIConfigAsset> AIConfigAsset;  ///< for drivers that have none
    std::vector<WaypointData> Waypoints;

    /// The path of drivers that name none: the first that was created in the scene.
    static engine::Ref<AIPath> FirstPath();
    static void SetFirstPath(engine::Ref<AIPath> path);

    /// Metres along the straight lines between the waypoints. A path of length 0 cannot be driven.
    float Length() const { return Distances.empty() ? 0 : Distances.back(); }
    engine::Ref<engine::Transform> GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point; }

    /// The distance wraps round a looped path and stops at the ends of an open one.
    RoutePoint GetRoutePoint(float dist) const;
    engine::Vector3 GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                                     float& speedLimit) const;

    /// The uniform spline, from `p1` at 0 to `p2` at 1.
    static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                      float i);

    static void Describe(engine::Type<AIPath>& type);

protected:
    void Created() override;

private:
    void Register();
    void CachePoints();
    /// A route point without its direction.
    RoutePoint Sample(float dist) const;

    int PointsCount = 0;
    std::vector<engine::Vector3> Points;  ///< on a looped path, the first comes again at the end
    std::vector<float> Distances;         ///< m to each of `Points`
};

}  // namespace Rudvane
