/*
 * Turns waypoints into a smooth route that gives a position, direction, overtaking room and speed
 * limit for a distance along it. On creation a path joins the shared list of live paths, caches
 * its points with their running distances and caps its speed limits. Queries search those cached
 * distances, so a waypoint moved later does not bend the route, while its zones and limit are
 * still read from the waypoint itself.
 */
#include "vehicle/ai/AIPath.h"

#include <algorithm>

#include "vehicle/ai/AIConfigs.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float DirectionStep = 0.1f;  // m

struct LivePaths {
    std::vector<Ref<AIPath>> AIPaths;
    Ref<AIPath> FirstPath;
};

}  // namespace

void AIPath::WaypointData::Describe(engine::Type<WaypointData>& type) {
    type.Field("Point", &WaypointData::Point);
    type.Field("OvertakeZoneLeft", &WaypointData::OvertakeZoneLeft, ranges::Sizes);
    type.Field("OvertakeZoneRight", &WaypointData::OvertakeZoneRight, ranges::Sizes);
    type.Field("SpeedLimit", &WaypointData::SpeedLimit, ValueRange{0, ranges::Speeds.High});
}

void AIPath::Describe(engine::Type<AIPath>& type) {
    type.Field("LoopedPath", &AIPath::LoopedPath);
    type.Field("MaxSpeedLimit", &AIPath::MaxSpeedLimit, ValueRange{0, ranges::Speeds.High});
    type.Field("AIConfigAsset", &AIPath::AIConfigAsset);
    type.Field("Waypoints", &AIPath::Waypoints);
}
ENGINE_REGISTER(AIPath);

Ref<AIPath> AIPath::FirstPath() {
    return Service<LivePaths>().FirstPath;
}

void AIPath::SetFirstPath(Ref<AIPath> path) {
    Service<LivePaths>().FirstPath = path;
}

void AIPath::Created() {
    Register();
    if (Waypoints.size() > 1) CachePoints();
    // Counts waypoints and not cached points, because a loop caches its first point twice. Sample
    // wraps its indices by this number.
    PointsCount = static_cast<int>(Waypoints.size());
    for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
}

void AIPath::Register() {
    std::vector<Ref<AIPath>>& paths = Service<LivePaths>().AIPaths;
    // Drops paths that no longer exist, so that the first path of a new set becomes FirstPath even
    // if older ones were listed before.
    std::erase_if(paths, [](const Ref<AIPath>& path) { return !path; });
    if (paths.empty()) SetFirstPath(this);
    paths.emplace_back(this);
}

// Distances run along straight lines between the points, not along the curve. Gaps of 10 and 15 m
// give 0, 10, 25; a loop adds its first point again, so that the closing stretch has a length too.
void AIPath::CachePoints() {
    const auto append = [this](Vector3 point) {
        Distances.push_back(Points.empty() ? 0 : Length() + Distance(Points.back(), point));
        Points.push_back(point);
    };
    for (const WaypointData& waypoint : Waypoints) append(waypoint.position());
    if (LoopedPath) append(Points.front());
}

AIPath::RoutePoint AIPath::Sample(float dist) const {
    // Covers no waypoint, a single one, and several in the same place, where there is no stretch
    // to interpolate on.
    if (Length() <= 0) {
        const WaypointData only = Waypoints.empty() ? WaypointData{} : Waypoints.front();
        return {only.position(), Vector3::Zero, only.OvertakeZoneLeft, only.OvertakeZoneRight, only.SpeedLimit};
    }

    const float along = LoopedPath ? Repeat(dist, Length()) : std::min(dist, Length());
    // Finds the first entry beyond the distance, which steps over coinciding waypoints. With 0,
    // 10, 25 and a distance of 16 it is entry 2, so the stretch runs from 1 to 2 with a share of
    // 0.4, and limits of 20 and 30 give 24.
    const int next = static_cast<int>(std::upper_bound(Distances.begin(), Distances.end(), along) - Distances.begin());
    const auto wrapped = [this](int index) { return (index + PointsCount) % PointsCount; };
    const int from = wrapped(next - 1);
    const int to = wrapped(next);
    // An open path has no neighbour beyond its ends, so the end point stands in for it; a loop
    // takes the one from the other side.
    const int before = LoopedPath ? wrapped(next - 2) : std::max(next - 2, 0);
    const int after = LoopedPath ? wrapped(next + 1) : std::min(next + 1, PointsCount - 1);
    // At the very end of an open path the index is one past the last entry and wraps to 0; the
    // share is then 0, which yields the last waypoint.
    const float share = InverseLerp(Distances[from], Distances[next % std::ssize(Distances)], along);

    return {.Position = CatmullRom(Points[before], Points[from], Points[to], Points[after], share),
            .OvertakeZoneLeft = Lerp(Waypoints[from].OvertakeZoneLeft, Waypoints[to].OvertakeZoneLeft, share),
            .OvertakeZoneRight = Lerp(Waypoints[from].OvertakeZoneRight, Waypoints[to].OvertakeZoneRight, share),
            .SpeedLimit = Lerp(Waypoints[from].SpeedLimit, Waypoints[to].SpeedLimit, share)};
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point = Sample(dist);
    // The direction comes from a second sample slightly further on. At the end of an open path
    // both samples are the last point, so their difference is zero.
    point.Direction = (Sample(dist + DirectionStep).Position - point.Position).Normalized();
    return point;
}

Vector3 AIPath::GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                                 float& speedLimit) const {
    const RoutePoint point = Sample(dist);
    overtakeZoneLeft = point.OvertakeZoneLeft;
    overtakeZoneRight = point.OvertakeZoneRight;
    speedLimit = point.SpeedLimit;
    return point.Position;
}

// Passes through p1 at i = 0 and p2 at i = 1, with p0 and p3 shaping the bend. For evenly spaced
// points 0, 10, 20, 30 and i = 0.5 the higher terms vanish, leaving 10 + 20 * 0.25 = 15.
Vector3 AIPath::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
    // Taken relative to p1, so that a path far from the origin keeps its precision.
    const Vector3 before = p0 - p1;
    const Vector3 to = p2 - p1;
    const Vector3 after = p3 - p1;
    return p1 + (to - before + (before * 2 + to * 4 - after + (after - before - to * 3) * i) * i) * (i / 2);
}

}  // namespace Rudvane
