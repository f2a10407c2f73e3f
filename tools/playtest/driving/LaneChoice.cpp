#include "playtest/driving/LaneChoice.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/core/VehicleController.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float LookAheadSeconds = 1.8f;
constexpr float MinLookAhead = 16;     // m
constexpr float LaneSpacing = 0.75f;   // m
constexpr float SideClearance = 0.7f;  // m
constexpr float EdgeClearance = 0.5f;  // m
constexpr float HarmlessMass = 60;     // kg; lighter things are pushed aside

/// Whether something stands in a stretch of the road at the height of a vehicle.
bool IsBlocked(const RoadPoint& point, float offset, float halfWidth, const Rudvane::VehicleController& vehicle) {
    static constexpr std::string_view HarmlessLayers[] = {"Road", "Scenery", "Debris", "Character"};
    QueryFilter filter{.Triggers = QueryTriggers::Ignore};
    for (const std::string_view name : HarmlessLayers) {
        filter.Layers = filter.Layers & ~LayerMask::Only(Layers::Find(name).value_or(-1));
    }

    const auto box =
        QueryShape::Box(point.Beside(offset, 0.9f), {halfWidth, 0.6f, Route::Spacing / 2}, point.Rotation());
    const auto found = Physics::Overlap(box, filter);
    return std::any_of(found.begin(), found.end(), [&](const Ref<Collider>& collider) {
        const Ref<RigidBody> body = collider->Body();
        const bool harmless = body && !body->IsKinematic() && body->Mass() < HarmlessMass;
        return !harmless && !collider->GetTransform().IsWithin(vehicle.GetTransform());
    });
}

}  // namespace

float ChooseLane(const Route& route, const Rudvane::VehicleController& vehicle, float previousLane) {
    const std::vector<RoadPoint>& points = route.Points();
    const std::size_t horizon = route.IndexAt(std::max(vehicle.CurrentSpeed() * LookAheadSeconds, MinLookAhead)) + 1;
    std::vector<std::size_t> occupied;
    float narrowest = Infinity;
    for (std::size_t index = 0; index < horizon; ++index) {
        narrowest = std::min(narrowest, points[index].Width);
        if (IsBlocked(points[index], 0, points[index].Width / 2, vehicle)) occupied.push_back(index);
    }
    if (occupied.empty()) return 0;

    const float halfWidth = vehicle.Bounds().Extents.x;
    const int lanesPerSide = FloorToInt((narrowest / 2 - halfWidth - EdgeClearance) / LaneSpacing);
    float bestLane = 0;
    float bestScore = -Infinity;
    for (int number = -lanesPerSide; number <= lanesPerSide; ++number) {
        const float lane = static_cast<float>(number) * LaneSpacing;
        const auto first = std::find_if(occupied.begin(), occupied.end(), [&](std::size_t index) {
            return IsBlocked(points[index], lane, halfWidth + SideClearance, vehicle);
        });
        const float clearRun = static_cast<float>(first == occupied.end() ? horizon : *first) * Route::Spacing;
        const float score = clearRun - 0.2f * std::abs(lane) - 0.4f * std::abs(lane - previousLane);
        if (score <= bestScore) continue;
        bestScore = score;
        bestLane = lane;
    }
    return bestLane;
}

}  // namespace playtest
