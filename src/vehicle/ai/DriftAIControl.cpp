/*
 * Steers along the path at a point midway between the two look-ahead points, and swaps braking for
 * the handbrake when a sharp bend begins. Each step moves the path progress on, sets the controls,
 * and then casts the ray for vehicles ahead, so speed is chosen from what an earlier step sensed.
 * While reversing, progress still advances but steering and sensing pause.
 */
#include "vehicle/ai/DriftAIControl.h"

#include "engine/physics/RigidBody.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float SlidingAngle = 15;       // degrees of velocity angle from which no more handbrake is needed
constexpr float HandBrakePedal = -0.1f;  // the braking that is worth a pull of the handbrake

}  // namespace

void DriftAIControl::Describe(engine::Type<DriftAIControl>& type) {
    type.Extends<PositioningAIControl>();
    type.Operation("DrawGizmos", &DriftAIControl::DrawGizmos);
}
ENGINE_REGISTER(DriftAIControl);

void DriftAIControl::Started() {
    PositioningAIControl::Started();
    // The base switches the driver off when it lacks a path or configuration; there is nothing to
    // set up then.
    if (!IsEnabled()) return;
    DriftAIConfig = OwnConfig(&DriftAIConfigAsset::DriftAIConfig);
    StartHits();
}

void DriftAIControl::StartHits() {
    // A size of 4 m starts the ray 2.5 m out.
    StartPointDistance = Car->Size() / 2 + 0.5f;
}

void DriftAIControl::PhysicsStep() {
    if (Finished()) return Park();
    PositioningAIControl::PhysicsStep();
    if (Reverse) return ReverseMove();
    ForwardMove();
    UpdateMainHit();
}

void DriftAIControl::ForwardMove() {
    LookAhead();
    TargetPointResult = Lerp(TargetPoint.Position, TurnPredictionPoint.Position, 0.5f);
    const float angle = AngleTo(TargetPointResult);
    const float pedal = PedalFor(DesiredSpeed(angle));

    const bool entersDrift = std::abs(angle) > LookAngleSppedFactor() && Car->VelocityAngle() < SlidingAngle;
    // A pedal of -0.4 in a sharp bend becomes handbrake on and pedal 0. Once the velocity angle
    // reaches `SlidingAngle`, the same -0.4 goes to the brakes and the handbrake is let go.
    _handBrake = entersDrift && pedal < HandBrakePedal;
    SetVertical(entersDrift ? std::max(pedal, 0.0f) : pedal);
    SteerBy(angle);

    CheckStuck();
    // Replaces the pedal strength that `CheckStuck` carried over with full reverse.
    if (Reverse) SetVertical(-1);
}

float DriftAIControl::DesiredSpeed(float angle) const {
    float speed = SpeedForTurn(angle, MaxSpeed());
    // The nearer the vehicle ahead, the closer to its speed: at half the ray's length, with 10 m/s
    // ahead and 30 wanted, the result is 20.
    if (AheadRB)
        speed = std::min(speed, Lerp(AheadRB->Velocity().Length(), speed, DistanceToAheadRB / ObstacleHitDistance()));
    return std::min(speed, SpeedLimit);
}

void DriftAIControl::UpdateMainHit() {
    if (!IsDue(LastMainHitTime, HitDellayTime())) return;
    // Points midway between the nose and the direction of travel, because a sliding car does not
    // go where it points.
    const Vector3 direction = (GetTransform().Forward() + Car->RB()->Velocity().Normalized()) / 2;
    const Vector3 origin = GetTransform().TransformPoint({0, HitPointHeight(), 0}) + direction * StartPointDistance;
    MainHit.Cast(origin, direction, ObstacleHitDistance(), AiDetectionMask);
    AheadRB = MainHit.Body();
    DistanceToAheadRB = MainHit.IsHit() ? MainHit.Hit.Distance : std::numeric_limits<float>::max();
}

void DriftAIControl::DrawGizmos() const {
    DrawAim(TargetPointResult);
    DrawLookAhead();
    MainHit.Draw();
}

}  // namespace Rudvane
