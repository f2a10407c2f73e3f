/*
 * Turns the throttle into torque on the driven wheels and picks the gear. StepTransmission drives
 * the wheels in the gear that the last step left, runs down the change timer, and outside a gear
 * change lets engine speed and then the pedals shift an automatic. NextGear and PrevGear start
 * that timer, and the wheels get no torque while it runs. SetUpGearbox has to come first, as it
 * fills the ratios and DriveWheels.
 */
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace Rudvane {

using namespace engine;

namespace {
constexpr float OverRevMargin = 400;       // engine RPM by which a wheel may run ahead before it is held back
constexpr float MaxSlipForUpShift = 0.9f;  // spinning wheels say nothing about the car's speed
constexpr float StallMargin = 10;          // RPM below idle at which first gear drops out
}  // namespace

void CarController::SetUpGearbox() {
    // The list runs reverse, neutral, first and up: a main ratio of 4 with reverse 3 and gears 3
    // and 2 gives -12, 0, 12, 8.
    AllGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
    for (const float ratio : Gearbox.GearsRatio) AllGearsRatio.push_back(ratio * Gearbox.MainRatio);
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->DriveWheel) DriveWheels.push_back(wheel);
    }
}

void CarController::SetCurrentGear(int gear) {
    // The gear is stored before the listeners run, so they find the new one in place; setting the
    // same gear again tells nobody.
    if (std::exchange(_CurrentGear, gear) != gear) OnChangeGearAction.Invoke(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || _CurrentGear >= TopGear()) return;
    SetCurrentGear(_CurrentGear + 1);
    ChangeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || _CurrentGear < 0) return;
    SetCurrentGear(_CurrentGear - 1);
    ChangeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::StepTransmission() {
    DriveTheWheels();
    if (InChangeGear()) ChangeGearTimer -= Time::Delta();
    if (InChangeGear() || !Gearbox.AutomaticGearBox) return;
    ShiftByRPM();
    ShiftByPedals();
}

void CarController::DriveTheWheels() {
    const float ratio = RatioOf(_CurrentGear);
    const bool engaged = ratio != 0 && !InChangeGear() && (Gearbox.HasRGear || _CurrentGear >= 0);
    if (!engaged || Approximately(_currentAcceleration, 0)) {
        for (const Ref<Wheel>& wheel : DriveWheels) wheel->SetMotorTorque(0);
        return;
    }

    const float torque = _currentAcceleration * CurrentMotorTorque() * MaxMotorTorque() * ratio;
    const float drivenRPM = _engineRPM / ratio;
    const float allowedRPM = std::abs(drivenRPM) + std::abs(OverRevMargin / ratio);
    for (const Ref<Wheel>& wheel : DriveWheels) {
        const float overRun = std::abs(wheel->RPM()) / allowedRPM;
        // At ratio 10 and 3000 engine RPM a wheel may turn at 300 + 40. One at 374 has an overrun
        // of 1.1 and gets -0.1 of the torque, which slows it.
        const bool heldBack = drivenRPM != 0 && drivenRPM * wheel->RPM() >= 0 && overRun >= 1;
        wheel->SetMotorTorque(heldBack ? torque * (1 - overRun) : torque);
    }
}

void CarController::ShiftByRPM() {
    bool grounded = false;
    bool slipping = false;
    for (const Ref<Wheel>& wheel : DriveWheels) {
        grounded |= wheel->IsGrounded();
        slipping |= wheel->ForwardSlipNormalized() > MaxSlipForUpShift;
    }
    if (grounded && !slipping && _engineRPM > Engine.RPMToNextGear && _CurrentGear >= 0 && _CurrentGear < TopGear()) {
        return NextGear();
    }

    // First gear holds until the engine is at least StallMargin below MinRPM.
    if (_CurrentGear < 1 || (_CurrentGear == 1 && _engineRPM + StallMargin > Engine.MinRPM)) return;
    // Going from ratio 6 to 9 turns 2000 RPM into 3000. RPMToPrevGearDiff keeps the result clear
    // of the upshift point, or the box would hunt between two gears.
    const float rpmInLowerGear = _engineRPM / RatioOf(_CurrentGear) * RatioOf(_CurrentGear - 1);
    if (rpmInLowerGear + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear) PrevGear();
}

void CarController::ShiftByPedals() {
    // Shifts by pedal leave the timer alone, so they cause no pause in torque. With both pedals
    // down in neutral, reverse wins.
    if (_CurrentGear == 0 && _currentBrake > 0) return SetCurrentGear(-1);
    if (_CurrentGear == 0 && _currentAcceleration > 0 && TopGear() > 0) return SetCurrentGear(1);
    if (!Approximately(_currentAcceleration, 0)) return;

    float rpmSum = 0;
    for (const Ref<Wheel>& wheel : DriveWheels) rpmSum += wheel->RPM();
    if (VehicleDirection() == 0 || (_CurrentGear < 0 && rpmSum >= 0)) SetCurrentGear(0);
}

}  // namespace Rudvane
