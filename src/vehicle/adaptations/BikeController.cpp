/*
 * Keeps a two-wheeled car balanced by overwriting its roll rate, and poses its handlebar and
 * forks. Each physics step runs the car's own step first, then compares the local velocity with
 * the one kept from the step before; a sudden change, a dead wheel or fast rolling backwards is a
 * crash. Otherwise the rider's input becomes extra spin or a shifted centre of mass, reverse gear
 * is driven, and the balance writes the new spin to the body. After a crash just the car's own
 * step and the kept velocity go on, until a reset.
 */
#include "vehicle/adaptations/BikeController.h"

#include "engine/physics/RigidBody.h"
#include "vehicle/core/Wheel.h"

namespace Rudvane {

using namespace engine;

namespace {

// Slide is scaled by this and clamped: 2.5 degrees ask for half the lean, 5 or more for all of it.
constexpr float SlideForFullLean = 5;     // degrees
constexpr float ReverseAcceleration = 5;  // m/s²
constexpr float ForkFollowShare = 0.5f;   // per frame

}  // namespace

void BikeConfig::Describe(Type<BikeConfig>& type) {
    type.Field("SpeedRollAngle", &BikeConfig::SpeedRollAngle, ValueRange{0, ranges::Speeds.High});
    type.Field("RollAngualrLimit", &BikeConfig::RollAngualrLimit, ValueRange{0, ranges::Speeds.High});
    type.Field("WheelOffsetInMaxRoll", &BikeConfig::WheelOffsetInMaxRoll, ranges::Offsets);
    // Divides the wheels' difference in height.
    type.Field("MaxHeightDiffWheelsForChangeCom", &BikeConfig::MaxHeightDiffWheelsForChangeCom,
               ValueRange{0.01, ranges::Sizes.High});
    type.Field("MaxPitchAngularInAir", &BikeConfig::MaxPitchAngularInAir, ranges::Factors);
    type.Field("MaxYawAngularInAir", &BikeConfig::MaxYawAngularInAir, ranges::Factors);
    type.Field("MaxReverseSpeedForCrash", &BikeConfig::MaxReverseSpeedForCrash, ranges::Thresholds);
    type.Field("MaxSqrGForceForCrash", &BikeConfig::MaxSqrGForceForCrash, ranges::Thresholds);
    type.Field("TargetReverseSpeed", &BikeConfig::TargetReverseSpeed, ValueRange{0, ranges::Speeds.High});
}

void BikeBase::Describe(Type<BikeBase>& type) {
    type.Extends<CarController>();
    type.Field("Bike", &BikeBase::Bike);
    type.Field("Handlebar", &BikeBase::Handlebar);
    type.Field("FrontFork", &BikeBase::FrontFork);
    type.Field("RearForkParent", &BikeBase::RearForkParent);
    type.Field("RearFork", &BikeBase::RearFork);
    type.Field("FrontComPosition", &BikeBase::FrontComPosition);
    type.Field("RearComPosition", &BikeBase::RearComPosition);
}
ENGINE_REGISTER(BikeController);

// Records the resting poses that LateFrameStep builds on, so nothing may move the handlebar or
// forks before this. The handlebar is required; either fork may be left out here.
void BikeBase::Created() {
    CarController::Created();
    HandlebarAwakeRotation = Handlebar->LocalRotation();
    if (FrontFork) FrontForkAwakePosition = FrontFork->LocalPosition();
    if (!RearFork) return;

    // The pivot does not turn with the arm, which gives LateFrameStep a steady frame in which to
    // measure the hub.
    if (!RearForkParent) {
        RearForkParent = &SceneObject::Create(RearFork->ObjectName() + "_Parent", RearFork->Parent())->GetTransform();
        RearForkParent->SetLocalPosition(RearFork->LocalPosition());
        RearFork->SetParent(RearForkParent);
    }
    // The direction from the hub to the pivot, seen from the arm. Its pitch is stored negated, so
    // that the look rotation in LateFrameStep cancels against it at rest: an arm aligned with its
    // pivot and pitched by 11 degrees keeps -11 here, and the two add up to no turn.
    const Vector3 towardPivot = -RearFork->InverseTransformPoint(RearWheel().GetTransform().Position());
    const Vector3 angles = Quaternion::LookRotation(towardPivot).Euler();
    RearForkAwakeLockRotation = Quaternion::FromEuler(-angles.x, angles.y, angles.z);
}

void BikeBase::ResetVehicle() {
    CarController::ResetVehicle();
    _inCrash = false;
    SetBlockControl(false);
    PrevVelocity = Vector3::Zero;
}

// Unlike a reset this leaves a crash in force.
void BikeBase::RestoreVehicle() {
    CarController::RestoreVehicle();
    PrevVelocity = GetTransform().InverseTransformDirection(RB()->Velocity());  // being stopped for it is no crash
}

void BikeBase::PhysicsStep() {
    // A held body counts as standing still, so the first step after its release is compared with
    // zero velocity.
    if (RB()->IsKinematic()) {
        PrevVelocity = Vector3::Zero;
        return;
    }
    CarController::PhysicsStep();
    const Vector3 velocity = GetTransform().InverseTransformDirection(RB()->Velocity());
    // Stored before the early returns below, so the comparison stays one step old even during a
    // crash.
    const Vector3 previous = std::exchange(PrevVelocity, velocity);
    if (_inCrash) return;
    if (HasCrashed(velocity, previous)) return Crash();

    ReadRider();
    if (CurrentGear() == -1) Reverse(velocity);
    Balance();
}

// The limit is a squared speed. With the default of 100, a change of (6, 0, 8) m/s gives exactly
// 100 and is survived; anything above counts. Rolling backwards too fast matters on the ground
// alone.
bool BikeBase::HasCrashed(Vector3 velocity, Vector3 previous) const {
    return FrontWheel().IsDead() || RearWheel().IsDead() ||
           (velocity - previous).LengthSquared() > Bike.MaxSqrGForceForCrash ||
           (velocity.z < -Bike.MaxReverseSpeedForCrash && VehicleIsGrounded());
}

void BikeBase::Crash() {
    // Set before the callbacks run, so that a listener asking InCrash gets true. It also keeps
    // PhysicsStep from declaring the same crash again.
    _inCrash = true;
    OnCrashAction.Invoke();
    SetBlockControl(true);
    // Undoes the rider's last weight shift, which nothing would correct once ReadRider is no
    // longer reached.
    RB()->SetCenterOfMass(COM->LocalPosition());
}

void BikeBase::ReadRider() {
    // Cleared each step, so that Balance adds nothing when there is no driver or no input.
    AdditionalPitchAngular = AdditionalYawAngular = 0;
    if (!CarControl()) return;
    // A wheelie is enough for yaw, while pitch needs the whole motorcycle off the ground. At the
    // default of 2, full steering adds 0.04 rad/s in a step of 0.02 s.
    if (!FrontWheel().IsGrounded())
        AdditionalYawAngular = Bike.MaxYawAngularInAir * Time::Delta() * CarControl()->Horizontal();
    if (!VehicleIsGrounded()) {
        AdditionalPitchAngular = Bike.MaxPitchAngularInAir * Time::Delta() * CarControl()->Pitch();
    } else if (ShiftsWeightOnGround()) {
        ShiftWeight(CarControl()->Pitch());
    }
}

// Only the sign of the pitch counts. Leaning forward on level ground moves the centre fully to the
// front position; with the front wheel 0.25 m lower and a limit of 1 m it goes a quarter of the
// way back to the normal centre, and at 1 m lower it stays there. Leaning back mirrors this as the
// nose rises, which limits how far the rider can tip the motorcycle.
void BikeBase::ShiftWeight(float pitch) {
    const float rise = (FrontWheel().GetTransform().Position().y - RearWheel().GetTransform().Position().y) /
                       Bike.MaxHeightDiffWheelsForChangeCom;
    Vector3 center = COM->LocalPosition();
    if (pitch > 0) center = Lerp(FrontComPosition->LocalPosition(), center, -rise);
    if (pitch < 0) center = Lerp(RearComPosition->LocalPosition(), center, rise);
    RB()->SetCenterOfMass(center);
}

// Drives the body rather than the wheel, and replaces the torque that the car's step may have set.
// From standstill at full pedal, steps of 0.02 s change the speed by 0.1 m/s each, so the default
// 3 m/s takes 30 steps. Without pedal or driver the target is 0 and the motorcycle brakes;
// sideways and vertical speed pass through unchanged.
void BikeBase::Reverse(Vector3 velocity) {
    constexpr float Nudge = -0.001f;  // N m that frees a wheel standing still
    RearWheel().SetMotorTorque(RearWheel().RPM() == 0 ? Nudge : 0);
    const float pedal = CarControl() ? CarControl()->BrakeReverse() : 0;
    velocity.z = MoveTowards(velocity.z, pedal * -Bike.TargetReverseSpeed, ReverseAcceleration * Time::Delta());
    RB()->SetVelocity(GetTransform().TransformDirection(velocity));
}

// With no wheel on the ground there is nothing to average, so both versions of LeanReference test
// for contact before asking.
Vector3 BikeBase::MeanGroundNormal() const {
    Vector3 sum;
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->IsGrounded()) sum += wheel->GetHit().Normal;
    }
    return sum.Normalized();
}

void BikeBase::Balance() {
    // Only the angle about the forward axis is lean; squatting and diving are not.
    const Transform& body = GetTransform();
    const float lean = SignedAngle(ProjectOnPlane(LeanReference(), body.Forward()), body.Up(), body.Forward());
    // On the ground the lean follows the slide; with the front wheel up it follows the steering
    // directly.
    const float input =
        FrontWheel().IsGrounded() ? Clamp(VelocityAngle() / SlideForFullLean, -1, 1) : -HorizontalControl();
    // If the curve allows 40 degrees at this speed, an input of 0.5 aims at 20; at a lean of 15
    // there are 5 missing, and the roll rate is read from its curve at 5.
    const float missing = Bike.SpeedRollAngle.Evaluate(CurrentSpeed()) * input - lean;

    Vector3 spin = body.InverseTransformDirection(RB()->AngularVelocity());
    spin.x += AdditionalPitchAngular;
    // Replaces the roll rate, whereas pitch and yaw keep what physics gave them. The extra yaw is
    // added in world space, so that a leaning motorcycle still turns about the vertical.
    spin.z = Sign(missing) * Bike.RollAngualrLimit.Evaluate(std::abs(missing));
    RB()->SetAngularVelocity(body.TransformDirection(spin) + Vector3::Up * AdditionalYawAngular);

    for (const Ref<Wheel>& wheel : Wheels) {
        Transform& mount = wheel->GetTransform();
        // Sets x outright, so the shift cannot build up over steps: 45 degrees of lean with 0.1 m
        // gives -0.05 m.
        mount.SetLocalPosition(mount.LocalPosition().WithX(Bike.WheelOffsetInMaxRoll * -Clamp(lean / 90, -1, 1)));
    }
}

void BikeBase::LateFrameStep() {
    if (!VehicleIsVisible()) return;
    const auto hubIn = [](const Transform& frame, const Wheel& wheel) {
        return frame.InverseTransformPoint(wheel.WheelCollider()->HubPosition());
    };
    Handlebar->SetLocalRotation(HandlebarAwakeRotation * Quaternion::AngleAxis(CurrentSteerAngle(), Vector3::Up));
    if (FrontFork && !FrontWheel().IsDead()) {
        // The hub's offset from its mount is the suspension travel, which is added to the resting
        // place. The fork covers half the remaining gap each frame: 8 cm, then 4, then 2.
        const Vector3 wanted = FrontForkAwakePosition + hubIn(FrontWheel().GetTransform(), FrontWheel());
        FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), wanted, ForkFollowShare));
    }
    if (RearFork && !RearWheel().IsDead()) {
        const Vector3 hub = hubIn(*RearForkParent, RearWheel());
        // The sideways part is dropped, so that the shift Balance gives the wheels cannot yaw the
        // arm; it only pitches.
        const Quaternion wanted = RearForkAwakeLockRotation * Quaternion::LookRotation({0, -hub.y, -hub.z});
        RearFork->SetLocalRotation(Lerp(RearFork->LocalRotation(), wanted, ForkFollowShare));
    }
}

}  // namespace Rudvane

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

void CustomBikeController::Describe(engine::Type<CustomBikeController>& type) {
    type.Extends<BikeBase>();
    type.Field("ControlPitchOnlyInAir", &CustomBikeController::ControlPitchOnlyInAir);
}
ENGINE_REGISTER(CustomBikeController);

// In the air the lean is measured from the body's own up and is therefore 0, so nothing pulls it
// upright and held steering asks for the same roll again each step. The front wheel alone decides,
// so a wheelie counts as air.
engine::Vector3 CustomBikeController::LeanReference() const {
    return FrontWheel().IsGrounded() ? MeanGroundNormal() : GetTransform().Up();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
