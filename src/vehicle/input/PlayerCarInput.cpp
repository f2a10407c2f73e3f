/*
 * Makes the player the driver of a car, moves the steering towards its target in each physics step
 * and passes commands on to the car, its lighting or the player's rig. Initialize must come first,
 * as it finds the car and lighting that the commands use; Uninitialize gives them up again.
 */
#include "vehicle/input/PlayerCarInput.h"

#include "vehicle/core/CarController.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/core/StepOrder.h"
#include "vehicle/effects/CarLighting.h"

namespace Rudvane {

using engine::Ref;

void PlayerCarInput::Describe(engine::Type<PlayerCarInput>& type) {
    type.Extends<InitializePlayer>();
    // Places this step ahead of the car's, so the car reads steering already moved in the same
    // step.
    type.ExecutionOrder(StepOrder::Drivers);
    type.Field("HorizontalChangeSpeed", &PlayerCarInput::HorizontalChangeSpeed, engine::ranges::Factors);
    type.Field("OnChangeViewAction", &PlayerCarInput::OnChangeViewAction);
    type.Operation("SetSteer", &PlayerCarInput::SetSteer);
    // A pointer to a virtual method still calls the override of the derived class, so callers by
    // name get that behaviour too.
    type.Operation("SetAcceleration", &PlayerCarInput::SetAcceleration);
    type.Operation("SetBrakeReverse", &PlayerCarInput::SetBrakeReverse);
    type.Operation("SetPitch", &PlayerCarInput::SetPitch);
    type.Operation("SetHandBrake", &PlayerCarInput::SetHandBrake);
    type.Operation("SetBoost", &PlayerCarInput::SetBoost);
    type.Operation("SetViewDelta", &PlayerCarInput::SetViewDelta);
    type.Operation("NextGear", &PlayerCarInput::NextGear);
    type.Operation("PrevGear", &PlayerCarInput::PrevGear);
    type.Operation("SwitchLights", &PlayerCarInput::SwitchLights);
    type.Operation("SwitchLeftTurnSignal", &PlayerCarInput::SwitchLeftTurnSignal);
    type.Operation("SwitchRightTurnSignal", &PlayerCarInput::SwitchRightTurnSignal);
    type.Operation("SwitchAlarm", &PlayerCarInput::SwitchAlarm);
    type.Operation("ConnectTrailer", &PlayerCarInput::ConnectTrailer);
    type.Operation("ResetCar", &PlayerCarInput::ResetCar);
    type.Operation("RestoreCar", &PlayerCarInput::RestoreCar);
    type.Operation("ChangeView", &PlayerCarInput::ChangeView);
    type.Operation("TryExitFromCar", &PlayerCarInput::TryExitFromCar);
}

bool PlayerCarInput::Initialize(Ref<VehicleController> car) {
    InitializePlayer::Initialize(car);
    _isFirstPlayer = true;
    if (Car()) {
        CarLighting = Car()->Find<Rudvane::CarLighting>();
        // A driver already on the car keeps control unless it yields. The player is then still
        // bound and the commands work, but the car does not take its driving values from here.
        const Ref<ICarControl> driver = Car()->Find<ICarControl>();
        if (!driver || driver->YieldsToPlayer()) Car()->SetCarControl(this);
    }
    return IsInitialized();
}

void PlayerCarInput::Uninitialize() {
    // Control is given up only if it is still held here, so a driver set since then stays. This
    // comes before the base's Uninitialize, while the car is still bound.
    if (Car() && Car()->CarControl() == this) Car()->SetCarControl(nullptr);
    CarLighting = nullptr;
    InitializePlayer::Uninitialize();
}

void PlayerCarInput::PhysicsStep() {
    SetHorizontal(FollowSteer(engine::Time::Delta()));
}

// Moves at a constant rate and stops at the target: at speed 10 and steps of 0.02 s it gains 0.2 a
// step, so 0 to 1 takes five steps.
float PlayerCarInput::FollowSteer(float seconds) const {
    return engine::MoveTowards(_horizontal, TargetHorizontal, HorizontalChangeSpeed * seconds);
}

void PlayerCarInput::NextGear() {
    if (Car()) Car()->NextGear();
}

void PlayerCarInput::PrevGear() {
    if (Car()) Car()->PrevGear();
}

void PlayerCarInput::SwitchLights() {
    if (CarLighting) CarLighting->SwitchMainLights();
}

// Both signals and the alarm go through TurnsEnable; no record of which is on is kept here.
void PlayerCarInput::SwitchLeftTurnSignal() {
    if (CarLighting) CarLighting->TurnsEnable(TurnsStates::Left);
}

void PlayerCarInput::SwitchRightTurnSignal() {
    if (CarLighting) CarLighting->TurnsEnable(TurnsStates::Right);
}

void PlayerCarInput::SwitchAlarm() {
    if (CarLighting) CarLighting->TurnsEnable(TurnsStates::Alarm);
}

void PlayerCarInput::ConnectTrailer() {
    if (Car()) Car()->TryConnectDisconnectTrailer();
}

// Needs only Vehicle(), as does RestoreCar, while gears and trailer need Car().
void PlayerCarInput::ResetCar() {
    if (Vehicle()) Vehicle()->ResetVehicle();
}

void PlayerCarInput::RestoreCar() {
    if (Vehicle()) Vehicle()->RestoreVehicle();
}

// The rig is looked up among the parents at each call, and without one nothing happens.
void PlayerCarInput::TryExitFromCar() {
    if (const Ref<PlayerController> rig = FindInParents<PlayerController>()) rig->ExitFromCar();
}

}  // namespace Rudvane
