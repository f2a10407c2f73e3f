/*
 * Runs one wheel on top of the engine's wheel collider. The physics step reads the hub pose and
 * the ground contact, and from these derives slips, suspension position, tyre heat, grip, brake
 * torque and anti-roll force, in that order because the later ones use the earlier. The late frame
 * step only moves the visible wheel. Motor and steering requests go straight to the collider,
 * whereas a brake request is stored and eased in by the physics step. Damage bends the view's
 * children, death turns the view into a loose part, and restoring takes it back.
 */
#include "vehicle/core/WheelBase.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/core/StepOrder.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/core/ground/GroundDetection.h"
#include "vehicle/core/ground/GroundEntities.h"
#include "vehicle/damage/FallenPart.h"

namespace Rudvane {

using namespace engine;

namespace {
constexpr float TemperatureRate = 0.1f;      // per second
constexpr float SideGripWhenSliding = 0.3f;  // what is left of it on a wheel that spins or locks
constexpr float AntiRollAcceleration = 3;    // m/s² per unit of bar and of suspension difference
constexpr float ViewFollowShare = 0.3f;      // per frame
constexpr float ViewDegreesPerRpm = 6.28f;   // per second
}  // namespace

void WheelBase::Describe(engine::Type<WheelBase>& type) {
    type.Extends<MoveableDO>();
    type.ExecutionOrder(StepOrder::Wheels);
    type.Field("SteerPercent", &WheelBase::SteerPercent, ValueRange{-1, 1});
    type.Field("DriveWheel", &WheelBase::DriveWheel);
    type.Field("MaxBrakeTorque", &WheelBase::MaxBrakeTorque, engine::ranges::Forces);
    type.Field("HandBrakeWheel", &WheelBase::HandBrakeWheel);
    type.Field("BrakeSpeed", &WheelBase::BrakeSpeed, ranges::Factors);
    type.Field("WheelView", &WheelBase::WheelView);
    type.Field("WheelHub", &WheelBase::WheelHub);
    type.Field("MaxVisualDamageAngle", &WheelBase::MaxVisualDamageAngle, ranges::Angles);
    type.Field("AntiRollBar", &WheelBase::AntiRollBar, ValueRange{0, 8});
    type.Field("AntiRollWheel", &WheelBase::AntiRollWheel);
    type.Field("MaxSuspensionWheelAngle", &WheelBase::MaxSuspensionWheelAngle, ranges::Angles);
    type.Field("DependentSuspension", &WheelBase::DependentSuspension);
}

void WheelBase::Created() {
    Vehicle = FindInParents<VehicleController>();
    // A wheel needs a vehicle above it, since later steps use Vehicle unchecked. Without one it
    // switches itself off and leaves before anything else is set up.
    if (!Vehicle) {
        Log::Error("[Wheel] Parents without CarController");
        SetEnabled(false);
        return Destroy();
    }
    _collider = Find<engine::WheelCollider>();
    ConfigureSubsteps();
    _localPositionOnAwake = InitialPos = GetTransform().LocalPosition();
    InitDamageObject();

    ViewChilds = WheelView->Children();
    // Rotations are stored in the order of ViewChilds, because RestoreObject pairs the two lists
    // by index.
    for (const Ref<Transform>& child : ViewChilds) InitialChildRotations.push_back(child->LocalRotation());
    InitialParent = WheelView->Parent();

    SetCurrentGroundConfig(DefaultGroundConfig());
    Vehicle->AfterResetVehicleAction.Add({this, &WheelBase::OnVehicleReset});
    // The pose must be read first, as MeasureSuspension works from LocalPosition. Both suspension
    // values then start equal, so their difference starts at 0.
    ReadPose();
    _prevSuspensionPos = _suspensionPos = MeasureSuspension();
}

void WheelBase::ConfigureSubsteps() {
    _collider->ConfigureSubsteps(40, 100, 20);
}

std::shared_ptr<const GroundConfig> WheelBase::DefaultGroundConfig() {
    return GroundDetection::GetDefaultGroundConfig();
}

void WheelBase::SetCurrentGroundConfig(std::shared_ptr<const GroundConfig> config) {
    // Compares pointers, not contents. Rolling on over the same ground therefore costs nothing.
    if (config == _groundConfig) return;
    _groundConfig = std::move(config);
    GroundStiffness = _groundConfig->WheelStiffness;
}

void WheelBase::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    // A wheel that is not driven keeps the torque it had; it is not set to 0.
    if (DriveWheel || forceSetTroque) _collider->SetMotorTorque(motorTorque);
}

void WheelBase::SetSteerAngle(float steerAngle) {
    // With a SteerPercent of -0.5, an angle of 30 turns this wheel by -15 degrees.
    if (IsSteeringWheel()) _collider->SetSteerAngle(SteerPercent * steerAngle);
}

void WheelBase::PhysicsStep() {
    ReadPose();
    if (const std::optional<WheelHit> hit = _collider->GroundHit()) {
        ReadContact(*hit);
    } else {
        LoseContact();
    }
    const bool sliding = HasForwardSlip() || HasSideSlip();
    // At 0.1 per second a cold tyre needs ten seconds of sliding to reach 1, and as long again to
    // cool down.
    _temperature = MoveTowards(_temperature, sliding ? 1.0f : 0.0f, TemperatureRate * Time::Delta());
    ApplyGrip();
    EaseBrake();
    ApplyAntiRoll();
}

void WheelBase::ReadPose() {
    Position = _collider->HubPosition();
    LocalPosition = GetTransform().InverseTransformPoint(Position);
}

void WheelBase::ReadContact(const WheelHit& hit) {
    _hit = hit;
    _hitPoint = hit.Point;
    // Halving with the previous value smooths out jitter: from 0, a steady slip of 0.4 reads 0.2,
    // 0.3, then 0.35. The sign is dropped, so spinning and locking look alike.
    _slips.Forward = (_slips.Forward + std::abs(hit.ForwardSlip)) / 2;
    _slips.Sideways = (_slips.Sideways + std::abs(hit.SidewaysSlip)) / 2;
    _slips.ForwardNormalized = _slips.Forward / _collider->ForwardFriction.ExtremumSlip;
    _slips.SidewaysNormalized = _slips.Sideways / _collider->SidewaysFriction.ExtremumSlip;
    _slips.Normalized = std::max(_slips.ForwardNormalized, _slips.SidewaysNormalized);

    const auto ground = hit.Collider ? GroundDetection::GetGroundEntity(hit.Collider->GetSceneObject()) : nullptr;
    SetCurrentGroundConfig(ground ? ground->GetGroundConfig(hit.Point) : DefaultGroundConfig());

    // The exchange hands the old position to the previous one while storing the new, which keeps
    // SuspensionPosDiff to a single step.
    _prevSuspensionPos = std::exchange(_suspensionPos, MeasureSuspension());
}

void WheelBase::LoseContact() {
    _slips = {};
    // In the air the spring counts as fully extended. A landing that compresses it to 0.4 thus
    // shows a difference of 0.4 in its first step.
    _suspensionPos = _prevSuspensionPos = 0;
    SetCurrentGroundConfig(DefaultGroundConfig());
}

float WheelBase::MeasureSuspension() const {
    const float top = _collider->Center.y;
    // With the centre at 0 and a travel of 0.2, a hub at -0.05 gives 0.75.
    return InverseLerp(top - _collider->SuspensionDistance, top, LocalPosition.y);
}

void WheelBase::ApplyGrip() {
    _collider->ForwardFriction.Stiffness = GroundStiffness;
    // A tyre that slips lengthwise loses hold sideways: a normalised forward slip of 1 leaves the
    // full side grip, 1.5 leaves 0.65 of it and 2 leaves 0.3.
    _collider->SidewaysFriction.Stiffness =
        GroundStiffness * Lerp(SideGripWhenSliding, 1, 2 - _slips.ForwardNormalized);
}

void WheelBase::EaseBrake() {
    const float present = _collider->BrakeTorque();
    const bool rising = CurrentBrakeTorque > present;
    // Only a rise is eased; a release acts at once. From 0 towards 1000 N m, with a BrakeSpeed of
    // 2 and a step of 0.02 s, the first step gives 40 and the second 78.4.
    _collider->SetBrakeTorque(rising ? Lerp(present, CurrentBrakeTorque, BrakeSpeed * Time::Delta())
                                     : CurrentBrakeTorque);
}

void WheelBase::ApplyAntiRoll() {
    if (!IsGrounded() || !AntiRollWheel) return;
    RigidBody& body = *Vehicle->RB();
    // The more compressed side is pushed up and the other pulled down, provided both wheels name
    // each other. A difference of 0.2 with a bar of 5 gives 3 m/s², which is 4500 N on a 1500 kg
    // body.
    const float force =
        (_suspensionPos - AntiRollWheel->SuspensionPos()) * AntiRollBar * AntiRollAcceleration * body.Mass();
    body.AddForceAtPosition(GetTransform().Up() * force, GetTransform().Position());
}

void WheelBase::LateFrameStep() {
    if (!Vehicle->VehicleIsVisible()) return;
    ReadPose();
    const Vector3 position = Lerp(WheelView->LocalPosition(), LocalPosition, ViewFollowShare);
    const Quaternion hubRotation = Quaternion::AngleAxis(CamberAngle(), Vector3::Forward) *
                                   Quaternion::AngleAxis(_collider->SteerAngle(), Vector3::Up);
    // The spin stands rightmost so that it turns the wheel about its own axle before steering and
    // camber tilt that axle. The hub shares everything but the spin.
    WheelView->SetLocalPose(position, hubRotation * AdvanceSpin());
    if (WheelHub) WheelHub->SetLocalPose(position, hubRotation);
}

Quaternion WheelBase::AdvanceSpin() {
    CurrentRotateAngle = Repeat(CurrentRotateAngle + RPM() * Time::Delta() * ViewDegreesPerRpm, 360);
    return Quaternion::AngleAxis(CurrentRotateAngle, Vector3::Right);
}

float WheelBase::CamberAngle() const {
    const float x = GetTransform().LocalPosition().x;
    if (!DependentSuspension || !AntiRollWheel) return (_suspensionPos - 0.5f) * MaxSuspensionWheelAngle * Sign(x);
    const float side = Sign(x - AntiRollWheel->GetTransform().LocalPosition().x);
    // Seen from the other wheel, both the difference and the side change sign, so the two get the
    // same camber if their maximum angles match. Positions 0.8 and 0.4 with a maximum of 10 give 2
    // degrees.
    return (_suspensionPos - AntiRollWheel->SuspensionPos()) * side * MaxSuspensionWheelAngle / 2;
}

void WheelBase::OnVehicleReset() {
    _slips.Forward = _slips.Sideways = _slips.Normalized = 0;
    SetCurrentGroundConfig(DefaultGroundConfig());
}

void WheelBase::SetDamage(float damage) {
    // Clamped first, so that the bends add up in step with the health lost: 25 of 100 with a
    // maximum of 5 bends by 1.25 degrees. The children are turned because LateFrameStep overwrites
    // the view's own rotation.
    const float taken = GetClampedDamage(damage);
    MoveableDO::SetDamage(taken);
    if (InitHealth() <= 0) return;
    for (const Ref<Transform>& child : ViewChilds) {
        if (child) child->Rotate({0, MaxVisualDamageAngle * taken / InitHealth(), 0});
    }
}

void WheelBase::DoDeath() {
    MoveableDO::DoDeath();
    _slips = {};
    _hit = {};
    SetEnabled(false);
    _collider->SetEnabled(false);

    // Once detached, the view no longer follows the vehicle; its own collider and a body with the
    // wheel's mass let it fall and roll by itself.
    WheelView->SetParent(nullptr);
    if (const auto solid = WheelView->FindInChildren<MeshCollider>(Inactive::Include)) solid->SetEnabled(true);
    WheelView->GetSceneObject().Add<RigidBody>()->SetMass(_collider->Mass);
    FallenPart::Mark(WheelView->GetSceneObject());
}

void WheelBase::RestoreObject() {
    // A wheel whose fallen view has been destroyed stays lost.
    if (!IsInited() || !WheelView || WheelView->IsDoomed()) return;
    MoveableDO::RestoreObject();
    for (std::size_t index = 0; index < ViewChilds.size(); ++index) {
        if (ViewChilds[index]) ViewChilds[index]->SetLocalRotation(InitialChildRotations[index]);
    }
    SetEnabled(true);
    _collider->SetEnabled(true);
    ConfigureSubsteps();

    if (const auto body = WheelView->Find<RigidBody>()) {
        body->SetEnabled(false);  // at once: it is destroyed only at the end of the frame
        body->Destroy();
    }
    if (const auto solid = WheelView->FindInChildren<MeshCollider>(Inactive::Include)) solid->SetEnabled(false);
    FallenPart::TakeBack(WheelView->GetSceneObject());
    // No pose is set here. LateFrameStep sets the rotation at once and closes 0.3 of the remaining
    // distance per frame while the vehicle is visible.
    WheelView->SetParent(InitialParent);
}

}  // namespace Rudvane
