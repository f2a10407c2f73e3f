/*
 * Surveys the road ahead and picks the sideways offset to drive at. FindObstructions walks the
 * route out to the braking sight and notes the points where something stands or sweeps; ChooseLane
 * then tests parallel lanes at those points, only as far as a swerve needs. Still things are found
 * by overlap boxes in the present scene. Moving ones are left out of those boxes and judged by
 * their Rhythm at the time the vehicle should arrive. Both steps work on point indices, so route,
 * speed limits and obstructions must belong to the same route update.
 */
#include "playtest/driving/LaneChoice.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/core/VehicleController.h"

namespace playtest {

using namespace engine;
using Rudvane::VehicleController;

namespace {

constexpr float SightSeconds = 3.5f;   // enough to brake
constexpr float SwerveSeconds = 2;     // enough to change lanes
constexpr float MinSight = 20;         // m
constexpr float LaneSpacing = 0.5f;    // m
constexpr float SideClearance = 0.7f;  // m
constexpr float EdgeClearance = 0.3f;  // m
constexpr float FollowingGap = 12;     // m between two vehicles
constexpr float HarmlessMass = 60;     // kg; lighter things are pushed aside
constexpr float SweepRadius = 5;       // m along the road from a moving obstacle's pivot
constexpr float TimingMargin = 0.12f;  // s to either side of the expected arrival
constexpr float TimingDoubt = 0.1f;    // and this share of the time until then
constexpr float Pickup = 3;            // m/s² on the throttle
constexpr float SwerveSpeed = 5;       // m/s sideways
constexpr float SwerveDelay = 0.4f;    // s

// A number of points, not an index, hence the 1 added. At 30 m/s and 3.5 s the sight is 105 m, so
// index 52 and 53 points. MinSight keeps a slow or standing vehicle looking ahead.
std::size_t Horizon(const Route& route, const VehicleController& vehicle, float seconds) {
    return route.IndexAt(std::max(vehicle.CurrentSpeed() * seconds, MinSight)) + 1;
}

/// Seconds until each point of the route.
std::vector<float> ArrivalTimes(std::span<const float> speedLimits, float speed) {
    // Speed rises by no more than Pickup allows but drops to a lower limit at once. From a
    // standstill the first step gives sqrt(2 * 3 * 2) = 3.5 m/s, so the second point is reached
    // after 0.58 s. The floor of 1 m/s keeps the division finite where a limit is 0.
    std::vector<float> times;
    float time = 0;
    for (const float limit : speedLimits) {
        times.push_back(time);
        speed = Clamp(limit, 1, std::sqrt(speed * speed + 2 * Pickup * Route::Spacing));
        time += Route::Spacing / speed;
    }
    return times;
}

// Metres sideways that can be covered by then: 3 m after 1 s, and none during the delay.
float SwerveWithin(float seconds) {
    return SwerveSpeed * std::max(seconds - SwerveDelay, 0.0f);
}

// Half sizes. Centred 0.9 m up, the box spans 0.3 to 1.5 m above the road, and its length of one
// spacing makes the boxes of neighbouring points meet without a hole.
Vector3 LaneExtents(float halfWidth) {
    return {halfWidth, 0.6f, Route::Spacing / 2};
}

// Goes by where the pivot is now, not by the obstacle's shape. The full width counts to either
// side, so on a road 8 m wide a pivot may stand 4 m beyond the edge.
bool Sweeps(const Rhythm& rhythm, const RoadPoint& point) {
    const Vector3 toPivot = rhythm.Body()->GetTransform().Position() - point.Position;
    const float above = Dot(toPivot, point.Up);
    return std::abs(Dot(toPivot, point.Forward)) < SweepRadius && std::abs(Dot(toPivot, point.Right)) < point.Width &&
           above > -1 && above < 10;
}

/// Whether a moving obstacle will be in a stretch of the road at about that time.
bool WillBeInTheWay(const Rhythm& rhythm, const RoadPoint& point, float offset, float halfWidth, float seconds) {
    if (!Sweeps(rhythm, point)) return false;
    const float margin = TimingMargin + TimingDoubt * seconds;
    for (const float share : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        // The physics scene only knows where the obstacle is now. So the stretch of lane is moved
        // instead, to where it would lie relative to the present obstacle. For an arrival in 2 s
        // the margin is 0.32 s, and the samples run from 1.68 to 2.32 s.
        const Rhythm::Pose lane =
            rhythm.SeenFromLater({point.Beside(offset, 0.9f), point.Rotation()}, seconds + share * margin);
        for (const auto& collider :
             Physics::Overlap(QueryShape::Box(lane.Position, LaneExtents(halfWidth), lane.Rotation))) {
            if (collider->Body() == rhythm.Body()) return true;
        }
    }
    return false;
}

/// Whether a body is another vehicle that this one will not catch up with soon.
bool StaysAhead(const RigidBody& body, const VehicleController& vehicle) {
    const Ref<VehicleController> other = body.Find<VehicleController>();
    if (!other) return false;
    // At 25 m/s behind a vehicle doing 15, the gain is 20 m, so it is ignored beyond 32 m. A
    // faster one is ignored beyond 12 m. The distance has no direction, so vehicles behind are
    // treated alike.
    const float gain = std::max(vehicle.CurrentSpeed() - other->CurrentSpeed(), 0.0f) * SwerveSeconds;
    return Distance(body.Position(), vehicle.RB()->Position()) > FollowingGap + gain;
}

/// What stands still in a stretch of the road at the height of a vehicle.
std::vector<Ref<Collider>> FindInTheWay(const RoadPoint& point, float offset, float halfWidth,
                                        const VehicleController& vehicle) {
    QueryFilter filter{.Triggers = QueryTriggers::Ignore};
    for (const std::string_view harmless : {"Road", "Scenery", "Debris", "Wreckage", "Character"}) {
        filter.Layers = filter.Layers & ~LayerMask::Only(Layers::Find(harmless).value_or(-1));
    }

    auto found =
        Physics::Overlap(QueryShape::Box(point.Beside(offset, 0.9f), LaneExtents(halfWidth), point.Rotation()), filter);
    // Kinematic bodies other than vehicles are dropped here, since their present place says little
    // about the moment of arrival. The vehicle's own colliders must go too, or it would block its
    // own lane at the first points.
    std::erase_if(found, [&](const Ref<Collider>& collider) {
        const Ref<RigidBody> body = collider->Body();
        const bool light = body && !body->IsKinematic() && body->Mass() < HarmlessMass;
        const bool moving = body && body->IsKinematic() && !body->Find<VehicleController>();
        const bool ahead = body && StaysAhead(*body, vehicle);
        return light || moving || ahead || collider->GetTransform().IsWithin(vehicle.GetTransform());
    });
    return found;
}

}  // namespace

Obstructions FindObstructions(const Route& route, const VehicleController& vehicle, std::vector<Rhythm>& rhythms) {
    const auto isFixed = [](const Ref<Collider>& collider) { return !collider->FindInParents<VehicleController>(); };
    Obstructions obstructions;
    // Rising indices leave All and Fixed sorted. ChooseLane relies on that for the nearest
    // obstruction, and PlanSpeeds for its binary search.
    for (std::size_t index = 0; index < Horizon(route, vehicle, SightSeconds); ++index) {
        const RoadPoint& point = route.Points()[index];
        const auto found = FindInTheWay(point, 0, point.Width / 2, vehicle);
        bool swept = false;
        for (Rhythm& rhythm : rhythms) {
            if (!Sweeps(rhythm, point)) continue;
            swept = true;
            // One obstacle can sweep several points, but its costly period search runs once per
            // call. The stored pointers lead into the caller's vector and die when FindRhythms
            // adds to it or erases from it.
            if (std::ranges::count(obstructions.Moving, &rhythm) > 0) continue;
            rhythm.FindPeriod();
            obstructions.Moving.push_back(&rhythm);
        }
        if (swept || !found.empty()) obstructions.All.push_back(index);
        if (swept || std::any_of(found.begin(), found.end(), isFixed)) obstructions.Fixed.push_back(index);
    }
    return obstructions;
}

float ChooseLane(const Route& route, std::span<const float> speedLimits, const Obstructions& obstructions,
                 const VehicleController& vehicle, float previousLane) {
    const std::vector<RoadPoint>& points = route.Points();
    const std::size_t horizon = Horizon(route, vehicle, SwerveSeconds);
    // With nothing near enough to swerve for, the vehicle returns to the middle, whatever lane it
    // had before.
    if (obstructions.All.empty() || obstructions.All.front() >= horizon) return 0;

    float narrowest = Infinity;
    for (std::size_t index = 0; index < horizon; ++index) narrowest = std::min(narrowest, points[index].Width);
    const float halfWidth = vehicle.Bounds().Extents.x;
    // A road 10 m wide and a half width of 1 m give (5 - 1 - 0.3) / 0.5, so 7 lanes to each side,
    // out to 3.5 m. If the road is too narrow this is negative, the loop below never runs and the
    // middle is returned.
    const int lanesPerSide = FloorToInt((narrowest / 2 - halfWidth - EdgeClearance) / LaneSpacing);

    const std::vector<float> arrivals = ArrivalTimes(speedLimits, vehicle.CurrentSpeed());
    const float offset = Dot(vehicle.GetTransform().Position() - points[0].Position, points[0].Right);
    const auto isBlocked = [&](std::size_t index, float lane, float reach) {
        // A moving obstacle meets the vehicle where it will have got to, which rules out a last-moment change of mind.
        const float reached = MoveTowards(offset, lane, SwerveWithin(arrivals[index]));
        const auto meets = [&](const Rhythm* rhythm) {
            return WillBeInTheWay(*rhythm, points[index], reached, reach, arrivals[index]);
        };
        return !FindInTheWay(points[index], lane, reach, vehicle).empty() ||
               std::ranges::any_of(obstructions.Moving, meets);
    };
    // Metres until the lane is first blocked, at most the horizon. Only obstructed points are
    // tested, as the others are known to be free. A lane blocked at point 12 scores 24.
    const auto clearRun = [&](float lane, float clearance) {
        const auto first = std::find_if(obstructions.All.begin(), obstructions.All.end(), [&](std::size_t index) {
            return index >= horizon || isBlocked(index, lane, halfWidth + clearance);
        });
        return static_cast<float>(first == obstructions.All.end() ? horizon : std::min(*first, horizon)) *
               Route::Spacing;
    };

    float bestLane = 0;
    float bestScore = -Infinity;
    for (int number = -lanesPerSide; number <= lanesPerSide; ++number) {
        const float lane = static_cast<float>(number) * LaneSpacing;
        // A lane that only just fits still beats one that does not.
        const float score = clearRun(lane, SideClearance) + clearRun(lane, 0) - 0.2f * std::abs(lane) -
                            0.4f * std::abs(lane - previousLane);
        if (score <= bestScore) continue;
        bestScore = score;
        bestLane = lane;
    }
    return bestLane;
}

}  // namespace playtest
