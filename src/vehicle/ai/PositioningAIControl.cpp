/*
 * Tracks a car's progress along its path and supplies the points ahead that derived drivers steer
 * by. `Started` settles path and configuration and finds the nearest place on the line; after
 * that, `PhysicsStep` only pushes progress forward. Derived drivers call `PhysicsStep` first and
 * `LookAhead` next, since the look-ahead points are measured from the current progress.
 */
#include "vehicle/ai/PositioningAIControl.h"

#include "engine/render/DebugDraw.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float LeastStride = 0.5f;  // m along the path

}  // namespace

void PositioningAIControl::Describe(engine::Type<PositioningAIControl>& type) {
    type.Extends<BaseAIControl>();
    type.Field("AIPath", &PositioningAIControl::AIPath);
}
ENGINE_REGISTER(PositioningAIControl);

void PositioningAIControl::Started() {
    if (!AIPath) AIPath = Rudvane::AIPath::FirstPath();
    if (!AIPath || AIPath->Length() <= 0) return GiveUp("AIPath not found");
    // Filled in before the base starts, because the base reads its settings from this asset.
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) return GiveUp("AIConfig not found");

    BaseAIControl::Started();
    SetProgress(NearestDistance());
}

void PositioningAIControl::GiveUp(const char* reason) {
    Log::Error("{}", reason);
    SetEnabled(false);
}

float PositioningAIControl::NearestDistance() const {
    float nearest = 0;
    float leastSquared = Infinity;
    // Rounding up includes the end of the path: 10.2 m is sampled up to index 21, at 10.5 m.
    for (int index = 0; index <= CeilToInt(AIPath->Length() / LeastStride); ++index) {
        const float distance = static_cast<float>(index) * LeastStride;
        const float squared = (AIPath->GetRoutePoint(distance).Position - GetTransform().Position()).LengthSquared();
        // On a tie the earlier distance stays, so a car at the start of a loop gets 0 and not the
        // full length.
        if (squared >= leastSquared) continue;
        leastSquared = squared;
        nearest = distance;
    }
    return nearest;
}

void PositioningAIControl::SetProgress(float distance) {
    _progressDistance = distance;
    _progressPoint = AIPath->GetRoutePoint(distance);
}

void PositioningAIControl::PhysicsStep() {
    const auto isBehind = [this] {
        // Beyond the end of an open path the direction is zero, so the product is 0 and progress
        // stops there.
        return Dot(_progressPoint.Direction, _progressPoint.Position - GetTransform().Position()) < 0;
    };
    // At 50 m/s and a step of 0.02 s this is 1 m; a slow car still searches in strides of
    // `LeastStride`.
    const float stride = std::max(Car->CurrentSpeed() * Time::PhysicsStep(), LeastStride);
    // Seen from the middle of a small loop, every point of it can lie behind.
    for (float room = AIPath->Length(); room > 0 && isBehind(); room -= stride)
        SetProgress(_progressDistance + std::min(stride, room));
    SpeedLimit = _progressPoint.SpeedLimit;
}

void PositioningAIControl::LookAhead() {
    const float speed = Car->CurrentSpeed();
    // An offset of 5 m and a factor of 0.5 at 20 m/s look 15 m ahead.
    TargetPoint = AIPath->GetRoutePoint(_progressDistance + OffsetToTargetPoint() + SpeedFactorToTargetPoint() * speed);
    TurnPredictionPoint =
        AIPath->GetRoutePoint(_progressDistance + OffsetTurnPrediction() + SpeedFactorToTurnPrediction() * speed);
}

void PositioningAIControl::DrawLookAhead() const {
    DebugDraw::Sphere(TargetPoint.Position, 0.5f, Color::Yellow);
    DebugDraw::Sphere(TurnPredictionPoint.Position, 0.5f, Color::Yellow);
}

}  // namespace Rudvane
