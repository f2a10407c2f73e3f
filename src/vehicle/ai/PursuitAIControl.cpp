/*
 * Keeps the car parked until the target is noticed, then chases it for good, as nothing clears
 * `_inPursuit`. Each step drives first and looks afterwards, so the chase begins one step after
 * the target is noticed. Losing the target reference or the configuration asset parks the car
 * again.
 */
#include "vehicle/ai/PursuitAIControl.h"

#include "engine/physics/RigidBody.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

void PursuitAIControl::Describe(engine::Type<PursuitAIControl>& type) {
    type.Extends<BaseAIControl>();
    type.Field("TargetRB", &PursuitAIControl::TargetRB);
    type.Operation("DrawGizmos", &PursuitAIControl::DrawGizmos);
}
ENGINE_REGISTER(PursuitAIControl);

void PursuitAIControl::Started() {
    BaseAIControl::Started();
    PursuitAIConfig = OwnConfig(&PursuitAIConfigAsset::PursuitAIConfig);
    // Squared once here, to compare with a squared distance without taking a root.
    VisibilityAreaIgnoreObstacleSqr = VisibilityAreaIgnoreObstacle() * VisibilityAreaIgnoreObstacle();
    StartHitPointDistance = Car->Size() / 2 + 0.1f;
}

void PursuitAIControl::PhysicsStep() {
    if (!TargetRB || !AIConfigAsset) return Park();
    if (Reverse) return ReverseMove();
    ForwardMove();
    UpdateHit();
}

void PursuitAIControl::ForwardMove() {
    if (!_inPursuit) return Park();
    _handBrake = false;

    const Vector3 position = TargetRB->Position();
    const Vector3 velocity = TargetRB->Velocity();
    // The settings act as seconds of the target's travel here: a sum of 0.5 with a target at 20
    // m/s aims 10 m ahead of it.
    TargetPoint = position + velocity * (OffsetToTargetPoint() + SpeedFactorToTargetPoint());
    TurnPredictionPoint = position + velocity * (OffsetTurnPrediction() + SpeedFactorToTurnPrediction());

    const bool isBehind = GetTransform().InverseTransformPoint(TargetPoint).z < 0;
    // With the aim point behind, the car keeps to its minimum speed while it turns round.
    SetVertical(PedalFor(isBehind ? MinSpeed() : SpeedForTurn(AngleTo(TurnPredictionPoint), MaxSpeed())));
    SteerBy(AngleTo(TargetPoint));
    CheckStuck();
}

void PursuitAIControl::UpdateHit() {
    if (_inPursuit) return;
    const Vector3 toTarget = TargetRB->Position() - GetTransform().Position();
    // Within this radius neither facing nor obstacles matter.
    _inPursuit = toTarget.LengthSquared() <= VisibilityAreaIgnoreObstacleSqr;
    if (_inPursuit || !IsDue(LastHitTime, HitDellayTime())) return;

    const Vector3 direction = toTarget.Normalized();
    const Vector3 eye = GetTransform().Position() + direction * StartHitPointDistance + Vector3::Up * HitPointHeight();
    Hit.Cast(eye, direction, VisibilityArea(), ObstacleHitMask());
    // Farther out, the target must be in the front half of the view and be the first thing the ray
    // meets. `PhysicsStep` has ruled out a null target, so a miss cannot match it.
    _inPursuit = Dot(direction, GetTransform().Forward()) > 0 && Hit.Body() == TargetRB;
}

}  // namespace Rudvane
