/*
 * Steers the front of the car and bends its spin to make drifts manageable. StepSteering first
 * adjusts the body's yaw rate, through HelpAngularVelocity in a slide or TurnOnTheSpot when nearly
 * still with both pedals held, and then moves the shared steer angle towards a target made of
 * counter-steer and the driver's input. SetUpSteering must have collected the steering wheels
 * before that. PoseSteerWheel only shows the resulting angle in the cabin.
 */
#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float MinSlideForHelp = 0.001f;     // degrees
constexpr float MaxSlideForResistance = 150;  // degrees
constexpr float FullResistanceSlide = 60;     // degrees
constexpr float DriftLimitRate = 10;          // per second, with every wheel on the ground
constexpr float BurnoutTurnFactor = 5;

float CountGrounded(const std::vector<Ref<Wheel>>& wheels) {
    return static_cast<float>(
        std::count_if(wheels.begin(), wheels.end(), [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }));
}

}  // namespace

void CarController::SetUpSteering() {
    for (const Ref<Wheel>& wheel : Wheels) {
        if (!wheel->IsSteeringWheel()) continue;
        SteeringWheels.push_back(wheel);
        WheelMaxSteerAngle = std::max(WheelMaxSteerAngle, std::abs(wheel->SteerPercent));
    }
    // The modelled tilt is kept because PoseSteerWheel overwrites the whole local rotation and has
    // to put it back.
    if (SteerWheel) SteerWheelStartXAngle = SteerWheel->LocalEulerAngles().x;
}

void CarController::StepSteering() {
    const bool helping = NeedsDriftHelp();
    if (helping && CountGrounded(SteeringWheels) > 0) HelpAngularVelocity();
    if (!helping && CurrentSpeed() < Steer.MinSpeedForHelp && BothPedalsHeld()) TurnOnTheSpot();

    const float lock = Steer.MaxSteerAngle;
    const bool forward = VehicleDirection() == 1;
    const float counterSteer = helping ? Clamp(VelocityAngle() * Steer.HelpDriftIntensity, -lock, lock) : 0;
    const float speedFactor = Steer.EnableSteerLimit && forward ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
    // The speed limit scales the driver's share but not the counter-steer: with a lock of 30, full
    // input at a factor of 0.5 and 10 degrees of counter-steer, the target is 25.
    const float target = Clamp(counterSteer + speedFactor * HorizontalControl() * lock, -lock, lock);
    const float maxChange = Time::Delta() * speedFactor * SteerRate(helping) * SteerSpeedMultiplier;
    // Like a caster, the wheels are dragged along as the direction of travel swings.
    const float yawFollow = forward ? (VelocityAngle() - PrevVelocityAngle()) * lock / 90 : 0;

    // SteerRate above compares the angles of the last two steps, so this must stay below that call
    // and before the new angle is stored.
    PrevSteerAngle = _currentSteerAngle;
    _currentSteerAngle = Clamp(MoveTowards(_currentSteerAngle, target, maxChange) + yawFollow, -lock, lock);
    for (const Ref<Wheel>& wheel : SteeringWheels) wheel->SetSteerAngle(_currentSteerAngle);
}

bool CarController::NeedsDriftHelp() const {
    const float slide = std::abs(VelocityAngle());
    return slide > MinSlideForHelp && slide < Steer.MaxVelocityAngleForHelp && CurrentSpeed() > Steer.MinSpeedForHelp &&
           _CurrentGear > 0;
}

float CarController::SteerRate(bool helping) const {
    const float travel = VelocityAngle();
    // The wheels are closing in on the direction of travel, for example from 12 to 10 degrees with
    // travel at 4. The rate is then read at the remaining 6 degrees.
    const bool approaching = (PrevSteerAngle > _currentSteerAngle && _currentSteerAngle > travel) ||
                             (PrevSteerAngle < _currentSteerAngle && _currentSteerAngle < travel);
    const Curve& rate = !helping || approaching ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
    return rate.Evaluate(std::abs(travel - _currentSteerAngle));
}

void CarController::HelpAngularVelocity() {
    const Vector3 spin = RB()->AngularVelocity();
    const float slide = VelocityAngle();
    const float steering = HorizontalControl();

    float push = 0;
    // Resistance applies only while the driver steers to the side of the slide. The curve's input
    // is positive when the spin widens the slide, and the effect fades in, reaching half at 30
    // degrees.
    if (steering * slide >= 0 && std::abs(slide) < MaxSlideForResistance) {
        push = Steer.DriftResistanceCurve.Evaluate(slide < 0 ? spin.y : -spin.y) *
               Clamp01(std::abs(slide) / FullResistanceSlide);
    }
    // One curve serves two uses: its negative side is read here for the handbrake, its positive
    // side in TurnOnTheSpot.
    if (InHandBrake()) push += Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(spin.y));
    push *= steering * Clamp01(CurrentSpeed() / Steer.MaxSpeedForMaxAngularHelp) * Time::Delta();

    float yawRate = spin.y;
    const bool slideGrows = spin.y * slide < 0;
    if (Steer.DriftLimitAngle > 0 && slideGrows) {
        // With a limit of 40 degrees, a slide of 30 gives 0.5. In a step of 0.02 s with all wheels
        // grounded the blend is 0.2, so the yaw rate falls to 0.9 of itself.
        const float allowed = InverseLerp(Steer.DriftLimitAngle, Steer.DriftLimitAngle / 2, std::abs(slide));
        const float groundedShare = CountGrounded(Wheels) / static_cast<float>(Wheels.size());
        yawRate = Lerp(yawRate, yawRate * allowed, Time::Delta() * groundedShare * DriftLimitRate);
    }
    // The push is added after the limit, so the damping acts on the existing spin and not on the
    // driver's help.
    RB()->SetAngularVelocity(spin.WithY(yawRate + push));
}

void CarController::TurnOnTheSpot() {
    const Vector3 spin = RB()->AngularVelocity();
    const float push = Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl();
    RB()->SetAngularVelocity(spin.WithY(spin.y + push * BurnoutTurnFactor * Time::Delta()));
}

void CarController::PoseSteerWheel() {
    if (!SteerWheel) return;
    const float share = Steer.MaxSteerAngle == 0 ? 0 : _currentSteerAngle / Steer.MaxSteerAngle;
    // The tilt stands on the left, so the wheel turns about its own tilted column. Half of the
    // steering lock shows as half of SteerWheelMaxAngle.
    SteerWheel->SetLocalRotation(Quaternion::AngleAxis(SteerWheelStartXAngle, Vector3::Right) *
                                 Quaternion::AngleAxis(share * SteerWheelMaxAngle, Vector3::Back));
}

}  // namespace Rudvane
