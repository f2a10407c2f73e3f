/*
 * Plans speeds from the far end of the route back to the vehicle. Each point takes the lowest of
 * what its bend allows and what can still be braked down to the next limit. Where the road drops
 * away, a simulated flight then adjusts that speed. Flights are judged against limits further on,
 * so these must be settled first.
 */
#include "playtest/driving/SpeedPlan.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "vehicle/core/ground/GroundEntities.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float TopSpeed = 90;       // m/s
constexpr float SlowestJump = 10;    // m/s
constexpr float SlalomSpeed = 20;    // m/s
constexpr float RunUp = 60;          // m before a gap
constexpr float Gravity = 9.81f;     // m/s²
constexpr float FlightGravity = 11;  // m/s², with a car's downforce
constexpr float SmallHop = 0.3f;     // m of air that the suspension takes up
constexpr float SoftLanding = 8.5f;  // m/s into the road
constexpr float LandingMargin = 6;   // m past a gap
constexpr float EdgeMargin = 3;      // m from the side of the road

constexpr std::size_t RunOutPoints = 5;  // left to roll on before the road ends

struct Flight {
    enum class Outcome { Good, TooShort, TooFast };

    Outcome Result = Outcome::Good;
    float Impact = 0;  ///< m/s into the road
};

// Ground without its own configuration, or no ground within the ray, counts as a grip of 1.
float GripAt(const RoadPoint& point) {
    const auto hit = Physics::Raycast(point.Beside(0, 0.2f), -point.Up, 1, {.Triggers = QueryTriggers::Ignore});
    const auto ground = hit ? hit->Collider->Find<Rudvane::IGroundEntity>() : nullptr;
    return ground ? ground->GetGroundConfig(hit->Point)->WheelStiffness : 1;
}

// A bend of 50 m radius (curvature 0.02) on a level road at 11 m/s² gives sqrt(550), about 23 m/s.
// Banking adds or takes away. The two lower bounds keep the root real and the division finite on
// adverse banks and straights.
float CorneringSpeed(const RoadPoint& point, float lateralAcceleration) {
    const float bankHelp = -point.Right.y * Sign(point.Curvature) * Gravity;
    const float bearable = std::max(lateralAcceleration + bankHelp, 2.0f);
    return std::min(std::sqrt(bearable / std::max(std::abs(point.Curvature), 1e-4f)), TopSpeed);
}

bool IsRunUp(std::span<const RoadPoint> points, std::size_t index) {
    const auto ahead =
        points.subspan(index, std::min(static_cast<std::size_t>(RunUp / Route::Spacing), points.size() - index));
    return std::any_of(ahead.begin(), ahead.end(), [](const RoadPoint& point) { return point.Gap; });
}

/// Follows a body that leaves the road at `start`, given the limits of the points after it.
Flight Fly(std::span<const RoadPoint> points, std::span<const float> limits, std::size_t start, float speed) {
    const RoadPoint& lip = points[start];
    const Vector3 velocity = lip.Forward * speed;
    const Vector3 heading = velocity.WithY(0).Normalized();
    float highest = 0;
    // Infinity until a gap is passed, so that a hop over a mere crest is never too short.
    float sinceGap = Infinity;
    for (std::size_t index = start + 1; index < points.size(); ++index) {
        const RoadPoint& below = points[index];
        // Time to draw level with this road point, so the offset has only height and sideways
        // drift. At 20 m/s off a level lip, 10 m on, the body has fallen 11 * 0.25 / 2 = 1.4 m.
        const float time = Dot(below.Position - lip.Position, heading) / velocity.WithY(0).Length();
        const Vector3 offset =
            lip.Position + velocity * time + Vector3::Down * (FlightGravity * time * time / 2) - below.Position;
        sinceGap = below.Gap ? 0 : sinceGap + Route::Spacing;
        highest = std::max(highest, offset.y);
        if (below.Gap) continue;
        // On a road 10 m wide the body may drift 2 m from the middle, but only once it has truly
        // taken off.
        if (highest > SmallHop && offset.WithY(0).Length() > std::max(below.Width / 2 - EdgeMargin, 1.0f)) {
            return {Flight::Outcome::TooFast};
        }
        if (offset.y > 0) continue;

        // Points after a gap count 2, 4 and 6 m, so the third is the first acceptable landing.
        if (sinceGap < LandingMargin) return {Flight::Outcome::TooShort};
        if (highest <= SmallHop) return {};
        // Only the part of the speed that goes into the surface counts, so a landing on a matching
        // downslope is soft.
        const float impact = -Dot(velocity + Vector3::Down * (FlightGravity * time), below.Up);
        return {speed > limits[index] ? Flight::Outcome::TooFast : Flight::Outcome::Good, impact};
    }
    return {};
}

/// The highest speed up to `limit` that lands softly; failing that, the lowest that clears the gap.
float TakeOffSpeed(std::span<const RoadPoint> points, std::span<const float> limits, std::size_t start, float limit) {
    float speed = limit;
    for (; speed > SlowestJump; speed -= 1) {
        const Flight flight = Fly(points, limits, start, speed);
        // Slower flights would fall shorter still, so the search turns round. If 22 m/s lands hard
        // and 21 is too short, the loop below settles on 22, and it may even go above `limit`.
        if (flight.Result == Flight::Outcome::TooShort) break;
        if (flight.Result == Flight::Outcome::Good && flight.Impact <= SoftLanding) return speed;
    }
    while (speed < TopSpeed && Fly(points, limits, start, speed).Result == Flight::Outcome::TooShort) speed += 1;
    return speed;
}

}  // namespace

std::vector<float> PlanSpeeds(const Route& route, Daring daring, std::span<const std::size_t> obstructed) {
    const std::vector<RoadPoint>& points = route.Points();
    std::vector<float> limits(points.size(), route.Ends() ? 0 : TopSpeed);
    const std::size_t runOut = route.Ends() ? std::min(RunOutPoints, points.size()) : 0;
    // If the road ends, the last limits stay 0, the first of them 10 m before the last point.
    // Otherwise only the last point keeps its initial TopSpeed.
    for (std::size_t index = points.size() - runOut; index-- > 1;) {
        const RoadPoint& point = points[index - 1];
        const float next = limits[index];
        float& limit = limits[index - 1];
        if (point.Gap) {
            limit = TopSpeed;  // the flight is judged at its lip
            continue;
        }

        const float grip = GripAt(point);
        // Climbing helps to brake and descending hinders it. With 7 m/s² and 20 m/s at the next
        // point, this one allows sqrt(400 + 28) = 20.7.
        const float braking = std::max(daring.Braking * grip + point.Forward.y * Gravity, 1.5f);
        limit = std::min(CorneringSpeed(point, daring.Cornering * grip),
                         std::sqrt(next * next + 2 * braking * Route::Spacing));
        // Not on the run-up, where slowing down could leave too little speed to clear the gap. The
        // search needs `obstructed` in rising order.
        if (std::binary_search(obstructed.begin(), obstructed.end(), index - 1) && !IsRunUp(points, index)) {
            limit = std::min(limit, SlalomSpeed * std::sqrt(grip));
        }
        const bool fallsAway = points[index].Gap || points[index].Forward.y < point.Forward.y - 1e-3f;
        if (fallsAway) limit = TakeOffSpeed(points, limits, index - 1, limit);
    }
    return limits;
}

}  // namespace playtest
