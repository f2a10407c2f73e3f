/*
 * Recomputes the arc of a throw each frame and hands its points to the line. MaxTimeY gives the
 * time at which a free arc falls to yLimit, HitPosition tests the arc up to that time for an
 * obstacle, and MaxTimeX turns the x of the end point back into the time at which drawing stops.
 * CalculateLineArray then spaces its points evenly over that time.
 */
#include "utils/motion/TrajectoryController.h"

#include "engine/physics/Physics.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

constexpr float StandInSpeed = 0.1f;  // m/s sideways, since the arc is measured along x

}  // namespace

void TrajectoryController::Describe(Type<TrajectoryController>& type) {
    type.Field("line", &TrajectoryController::line);
    type.Field("resolution", &TrajectoryController::resolution, ranges::Counts);
    type.Field("velocity", &TrajectoryController::velocity, ranges::Speeds);
    type.Field("yLimit", &TrajectoryController::yLimit, ranges::Positions);
    type.Field("linecastResolution", &TrajectoryController::linecastResolution, ranges::Counts);
    type.Field("canHit", &TrajectoryController::canHit);
}
ENGINE_REGISTER(TrajectoryController);

void TrajectoryController::Started() {
    // Read once, so a later change of gravity does not reach the arc.
    g = std::abs(Physics::Gravity2D().y);
}

void TrajectoryController::RenderArc() {
    if (line) line->Points = CalculateLineArray();
}

std::vector<Vector3> TrajectoryController::CalculateLineArray() {
    // MaxTimeY takes a root and divides by g, so the first two tests must come before it. It is
    // negative when the throw starts below yLimit and heads down fast: g 10, velocity.y -5 and 0.8
    // m below give (-5 + 3) / 10 = -0.2 s.
    if (g == 0 || FallSpeedSquared() < 0 || MaxTimeY() < 0) return {};
    const int segments = std::max(resolution, 1);
    const float step = MaxTimeX() / static_cast<float>(segments);
    std::vector<Vector3> points;
    for (int index = 0; index <= segments; ++index)
        points.emplace_back(CalculateLinePoint(step * static_cast<float>(index)));
    return points;
}

Vector2 TrajectoryController::CalculateLinePoint(float t) const {
    return GetTransform().Position().XY() + velocity * t - Vector2(0, 0.5f * g * t * t);
}

Vector2 TrajectoryController::HitPosition() const {
    const int segments = std::max(linecastResolution, 1);
    const float step = MaxTimeY() / static_cast<float>(segments);
    for (int index = 0; index < segments; ++index) {
        const float t = step * static_cast<float>(index);
        if (const auto hit = Physics::Linecast2D(CalculateLinePoint(t), CalculateLinePoint(t + step), {canHit}))
            return hit->Point.XY();
    }
    return CalculateLinePoint(MaxTimeY());
}

float TrajectoryController::MaxTimeX() {
    // Must come before HitPosition, whose arc uses velocity too, and keeps the division from being
    // by 0. The field itself keeps the new value.
    if (velocity.x == 0) velocity.x = StandInSpeed;
    return (HitPosition().x - GetTransform().Position().x) / velocity.x;
}

float TrajectoryController::MaxTimeY() const {
    // The later of the two crossings of yLimit: g 10, velocity.y 3 and a start 0.8 m above give (3
    // + 5) / 10 = 0.8 s.
    return (velocity.y + std::sqrt(FallSpeedSquared())) / g;
}

float TrajectoryController::FallSpeedSquared() const {
    return velocity.y * velocity.y + 2 * g * (GetTransform().Position().y - yLimit);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
