/*
 * Copies the current values of a record's four upgrade lines into the vehicle's engine, wheels and
 * steering. Enabled subscribes to each line and applies it at once; later level changes run the
 * same callbacks until Disabled removes them.
 */
#include "game/garage/CarUpgradeController.h"

#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace CarManagement {

using namespace engine;

void CarUpgradeController::Describe(Type<CarUpgradeController>& type) {
    type.Field("DefaultSteerAngle", &CarUpgradeController::DefaultSteerAngle, ValueRange{1, 90});
}
ENGINE_REGISTER(CarUpgradeController);

void CarUpgradeController::Created() {
    _carController = Find<Rudvane::CarController>();
    _carDataHolder = Find<CarDataHolder>();
}

// Built anew on each call, so Disabled reaches the same lines only if the holder's Data has not
// changed since Enabled.
std::vector<std::pair<CarUpgradeController::Line, Callback<>>> CarUpgradeController::Lines() {
    if (!_carDataHolder->Data) return {};
    return {{_accelerationUpgrade(), {this, &CarUpgradeController::UpdateAcceleration}},
            {_speedUpgrade(), {this, &CarUpgradeController::UpdateSpeed}},
            {_breakUpgrade(), {this, &CarUpgradeController::UpdateBreak}},
            {_handlingUpgrade(), {this, &CarUpgradeController::UpdateHandling}}};
}

void CarUpgradeController::Enabled() {
    for (const auto& [line, apply] : Lines()) {
        line->OnLevelChanged.Add(apply);
        // Applies the level already reached, without waiting for a change.
        apply();
    }
}

void CarUpgradeController::Disabled() {
    for (const auto& [line, apply] : Lines()) line->OnLevelChanged.Remove(apply);
}

void CarUpgradeController::UpdateAcceleration() {
    _carController->Engine.MaxMotorTorque = _accelerationUpgrade()->CurrentValue();
}

void CarUpgradeController::UpdateSpeed() {
    _carController->Engine.SpeedLimit = _speedUpgrade()->CurrentValue();
}

void CarUpgradeController::UpdateBreak() {
    for (const Ref<Rudvane::Wheel>& wheel : _carController->Wheels)
        wheel->MaxBrakeTorque = _breakUpgrade()->CurrentValue();
}

// One factor sets both angle and speed: 1.2 with the default 25 degrees gives a limit of 30
// degrees and a speed multiplier of 1.2.
void CarUpgradeController::UpdateHandling() {
    const float factor = _handlingUpgrade()->CurrentValue();
    _carController->Steer.MaxSteerAngle = factor * DefaultSteerAngle;
    _carController->SteerSpeedMultiplier = factor;
}

}  // namespace CarManagement
