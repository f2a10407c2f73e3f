/*
 * Drives along the path at racing speed and moves sideways within the overtaking zones to get past
 * vehicles. The front rays give the vehicle to follow and the side to pass on; the rear ones tell
 * whether the way back to the line is free. Rays are cast after driving and at their own
 * intervals, so a step acts on stored results. `CurrentHorizontalOffset` carries the sideways
 * position from step to step, negative to the left.
 */
#include "vehicle/ai/RaceAIControl.h"

#include "engine/physics/RigidBody.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float FollowingGap = 2;       // m within which only aggressiveness keeps it from matching the car ahead
constexpr float UnhurriedShift = 0.2f;  // of the sideways speed, with no car ahead

}  // namespace

void RaceAIControl::Describe(engine::Type<RaceAIControl>& type) {
    type.Extends<PositioningAIControl>();
    type.Field("CurrentHorizontalOffset", &RaceAIControl::CurrentHorizontalOffset, ranges::Offsets);
    type.Operation("DrawGizmos", &RaceAIControl::DrawGizmos);
}
ENGINE_REGISTER(RaceAIControl);

void RaceAIControl::Started() {
    PositioningAIControl::Started();
    if (!IsEnabled()) return;
    CarRigidbody = Find<RigidBody>();
    RaceAIConfig = OwnConfig(&RaceAIConfigAsset::RaceAIConfig);
    StartHits();
}

// The points are in the car's own space: the outer front pair at the nose, the centre one 1 m
// ahead of it, and the additional pair at the tail.
void RaceAIControl::StartHits() {
    const Bounds& bounds = Car->Bounds();
    const float height = HitPointHeight();
    const float nose = bounds.Extents.z;
    const float front = bounds.Extents.x + OffsetForMainHitPoints();
    const float rear = bounds.Extents.x + OffsetForAdditionalHitPoints();
    MainHitPoints = {{{-front, height, nose}, {front, height, nose}, {bounds.Center.x, height, nose + 1}}};
    AdditionalHitPoints = {{{-rear, height, -nose}, {rear, height, -nose}}};
}

void RaceAIControl::PhysicsStep() {
    // A kinematic car is left as it is: neither its controls nor its progress change.
    if (CarRigidbody->IsKinematic()) return;
    if (Finished()) return Park();
    _handBrake = false;

    PositioningAIControl::PhysicsStep();
    if (Reverse) return ReverseMove();
    ForwardMove();
    UpdateMainHits();
    UpdateAdditionalHits();
}

void RaceAIControl::ForwardMove() {
    // Comes first because the speed, the offset limits and the steering all read the points it
    // sets. The shift must likewise precede the steering, which aims at the shifted point.
    LookAhead();
    SetVertical(PedalFor(DesiredSpeed()));
    ShiftTowards(WantedOffset());
    SteerBy(AngleTo(TargetPoint.Position + HorizontalOffset));
    CheckStuck();
}

float RaceAIControl::DesiredSpeed() const {
    float speed = SpeedForTurn(AngleTo(TurnPredictionPoint.Position), SpeedLimit);
    if (AheadRB) {
        // Aggressiveness 0.5 with 10 m/s ahead and 30 wanted gives 20 close behind. With a ray
        // length of 20 m and 12 m to the car, `room` is 0.5 and the result 25.
        const float closeBehind = Lerp(AheadRB->Velocity().Length(), speed, Aggressiveness());
        const float room = (DistanceToAheadCollider - FollowingGap) / ObstacleHitDistance();
        speed = std::min(speed, Lerp(closeBehind, speed, room));
    }
    // `SpeedForTurn` never returns less than the minimum speed, which may exceed the limit at this
    // place.
    return std::min(speed, SpeedLimit);
}

float RaceAIControl::WantedOffset() const {
    const float leftEdge = -TargetPoint.OvertakeZoneLeft;
    const float rightEdge = TargetPoint.OvertakeZoneRight;
    const Probe& left = MainHits[Left];
    const Probe& right = MainHits[Right];

    if (left.IsHit() && right.IsHit())
        return OffsetToTargetPoint() != 0 && left.Hit.Distance < right.Hit.Distance ? rightEdge : leftEdge;
    if (left.IsHit()) return rightEdge;
    if (right.IsHit()) return leftEdge;
    // Only the centre is blocked, so the car keeps to the side it is already on; from the line
    // itself it goes left.
    if (MainHits[Centre].IsHit()) return CurrentHorizontalOffset > 0 ? rightEdge : leftEdge;

    // Right of the line, the way back leads left, so the left tail ray decides. While it meets
    // something the car holds its offset, otherwise it returns to 0.
    const Probe& towardsTheLine = AdditionalHits[CurrentHorizontalOffset > 0 ? Left : Right];
    return towardsTheLine.IsHit() ? CurrentHorizontalOffset : 0;
}

void RaceAIControl::ShiftTowards(float wantedOffset) {
    // A car met at 5 m of a 20 m ray gives 0.75 of the sideways speed. An obstacle without a body
    // counts as no car ahead.
    const float urgency = AheadRB ? 1 - DistanceToAheadCollider / ObstacleHitDistance() : UnhurriedShift;
    const float moved = MoveTowards(CurrentHorizontalOffset, wantedOffset,
                                    Time::PhysicsStep() * ChangeHorizontalOffsetSpeed() * urgency);
    // The zones vary along the path, so an offset that was allowed a moment ago may now be too
    // wide.
    CurrentHorizontalOffset = Clamp(moved, -TargetPoint.OvertakeZoneLeft, TargetPoint.OvertakeZoneRight);
    HorizontalOffset = Cross(GetTransform().Up(), TargetPoint.Direction.Normalized()) * CurrentHorizontalOffset;
}

void RaceAIControl::UpdateMainHits() {
    if (!IsDue(LastMainHitsTime, MainHitDellayTime())) return;
    AheadRB = nullptr;
    DistanceToAheadCollider = std::numeric_limits<float>::max();
    for (const Side side : {Left, Right, Centre}) {
        const Vector3 origin = MainHitPoints[side];
        // The sideways part is opposite in sign to the point's own x, so with a positive factor
        // the outer rays slant inwards: x = -1 and factor 2 give 2 to the right over the ray
        // length.
        const Vector3 direction{-origin.x * OffsetForMainHitDirections(), 0, ObstacleHitDistance()};
        Probe& probe = MainHits[side];
        probe.Cast(GetTransform().TransformPoint(origin), GetTransform().TransformDirection(direction),
                   ObstacleHitDistance() / (side == Centre ? 2 : 1), AiDetectionMask);
        // Only the nearest hit counts. If that is something without a body, `AheadRB` ends up null
        // even when another ray met a car.
        if (!probe.IsHit() || probe.Hit.Distance >= DistanceToAheadCollider) continue;
        DistanceToAheadCollider = probe.Hit.Distance;
        AheadRB = probe.Body();
    }
}

void RaceAIControl::UpdateAdditionalHits() {
    if (!IsDue(LastAdditionalHitsTime, AdditionalHitDellayTime())) return;
    for (const Side side : {Left, Right}) {
        // Starting at the tail, the ray is longer by the car's length, so it covers the space
        // alongside as well as the distance ahead.
        AdditionalHits[side].Cast(GetTransform().TransformPoint(AdditionalHitPoints[side]), GetTransform().Forward(),
                                  ObstacleHitDistance() + Car->Bounds().Size().z, AiDetectionMask);
    }
}

void RaceAIControl::DrawGizmos() const {
    DrawAim(TargetPoint.Position + HorizontalOffset);
    DrawLookAhead();
    for (const Probe& probe : MainHits) probe.Draw();
    for (const Probe& probe : AdditionalHits) probe.Draw();
}

}  // namespace Rudvane
