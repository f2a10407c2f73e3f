/*
 * Turns the action events of one input player into calls on the base class's setters and commands,
 * with no polling. While this is enabled it follows the player's activation: one handler is
 * subscribed to all the actions when the player becomes active and removed when it stops. OnAction
 * then finds out which action an event belongs to. The overridden pedal and pitch setters share
 * _pedalPitch, which records whether the pitch in force came from a pedal.
 */
#include "vehicle/input/MappedCarControllerInput.h"

#include "engine/input/ActionPlayer.h"
#include "vehicle/core/CarController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

using namespace engine;

ENGINE_REGISTER(MappedCarControllerInput);

void MappedCarControllerInput::Describe(engine::Type<MappedCarControllerInput>& type) {
    type.Extends<PlayerCarInput>();
    type.Field("CanPitchOnlyInAir", &MappedCarControllerInput::CanPitchOnlyInAir);
    type.Field("StopCarOnDeactivate", &MappedCarControllerInput::StopCarOnDeactivate);
    // Marked as needed because Enabled uses it without a null check.
    type.Field("InputPlayer", &MappedCarControllerInput::InputPlayer).Needed();
    type.Field("SteerAxis", &MappedCarControllerInput::SteerAxis);
    type.Field("AccelerationAxis", &MappedCarControllerInput::AccelerationAxis);
    type.Field("BrakeReverseAxis", &MappedCarControllerInput::BrakeReverseAxis);
    type.Field("PitchAxis", &MappedCarControllerInput::PitchAxis);
    type.Field("NextGearButton", &MappedCarControllerInput::NextGearButton);
    type.Field("PrevGearButton", &MappedCarControllerInput::PrevGearButton);
    type.Field("SwitchLightsButton", &MappedCarControllerInput::SwitchLightsButton);
    type.Field("SwitchLeftTurnLightsButton", &MappedCarControllerInput::SwitchLeftTurnLightsButton);
    type.Field("SwitchRightTurnLightsButton", &MappedCarControllerInput::SwitchRightTurnLightsButton);
    type.Field("SwitchAlarmButton", &MappedCarControllerInput::SwitchAlarmButton);
    type.Field("ConnectTrailerButton", &MappedCarControllerInput::ConnectTrailerButton);
    type.Field("ResetCarButton", &MappedCarControllerInput::ResetCarButton);
    type.Field("RestoreCarButton", &MappedCarControllerInput::RestoreCarButton);
    type.Field("ChangeViewButton", &MappedCarControllerInput::ChangeViewButton);
    type.Field("HandBrakeButton", &MappedCarControllerInput::HandBrakeButton);
    type.Field("BoostButton", &MappedCarControllerInput::BoostButton);
    type.Field("EnterExitButton", &MappedCarControllerInput::EnterExitButton);
    type.Field("MouseX", &MappedCarControllerInput::MouseX);
    type.Field("MouseY", &MappedCarControllerInput::MouseY);
}

// Subscribe and Unsubscribe both work from this list, so an action missing here is never heard. A
// new one must be added and the size raised with it: a size larger than the list would leave null
// pointers at the end, which both loops would follow.
std::array<MappedCarControllerInput::InputInfo*, 19> MappedCarControllerInput::AllActions() {
    // clang-format off
    return {&SteerAxis, &AccelerationAxis, &BrakeReverseAxis, &PitchAxis, &NextGearButton, &PrevGearButton,
            &SwitchLightsButton, &SwitchLeftTurnLightsButton, &SwitchRightTurnLightsButton, &SwitchAlarmButton,
            &ConnectTrailerButton, &ResetCarButton, &RestoreCarButton, &ChangeViewButton, &HandBrakeButton,
            &BoostButton, &EnterExitButton, &MouseX, &MouseY};
    // clang-format on
}

void MappedCarControllerInput::Enabled() {
    // A player that is already active has had its activation, so the actions are subscribed here
    // instead of waiting for the callback.
    if (InputPlayer->Activated()) Subscribe();
    InputPlayer->OnActivated.Add({this, &MappedCarControllerInput::Subscribe});
    InputPlayer->OnDeactivated.Add({this, &MappedCarControllerInput::Unsubscribe});
}

void MappedCarControllerInput::Disabled() {
    if (!InputPlayer) return;
    InputPlayer->OnActivated.RemoveAll(this);
    InputPlayer->OnDeactivated.RemoveAll(this);
    // If the player is no longer active, its deactivation callback has already done this.
    if (InputPlayer->Activated()) Unsubscribe();
}

void MappedCarControllerInput::Subscribe() {
    const ActionHandler handler(this, &MappedCarControllerInput::OnAction);
    for (InputInfo* action : AllActions()) action->SubscribeToInputEvent(InputPlayer->Player(), handler);
}

// Once the events stop, nothing here would bring a held value back to rest, so the view delta is
// always cleared and the driving values are if StopCarOnDeactivate is set. The handler is built as
// in Subscribe, and the two must be kept alike.
void MappedCarControllerInput::Unsubscribe() {
    const ActionHandler handler(this, &MappedCarControllerInput::OnAction);
    for (InputInfo* action : AllActions()) action->UnsubscribeFromInputEvent(handler);
    SetViewDelta(Vector2::Zero);
    if (!StopCarOnDeactivate) return;
    // These go through the overrides below, so a pitch set by a pedal is dropped too.
    SetAcceleration(0);
    SetBrakeReverse(0);
    SetHandBrake(true);
    // Only the target changes; the steering itself returns to the middle over the next physics
    // steps.
    SetSteer(0);
}

// Covers a share of the remaining gap, where the base moves at a constant rate. At speed 10 and
// steps of 0.02 s the share is 0.2, so from 0 towards 1 it reaches 0.2, 0.36, then 0.488.
float MappedCarControllerInput::FollowSteer(float seconds) const {
    return Lerp(Horizontal(), TargetHorizontal, HorizontalChangeSpeed * seconds);
}

// The tests are separate, so one action mapped to several fields serves them all.
void MappedCarControllerInput::OnAction(const ActionEvent& event) {
    if (SteerAxis.SameInput(event)) SetSteer(event.Axis);
    // Both pedals can share one axis: -0.7 gives acceleration 0 and brake 0.7.
    if (AccelerationAxis.SameInput(event)) SetAcceleration(Clamp01(event.Axis));
    if (BrakeReverseAxis.SameInput(event)) SetBrakeReverse(Clamp01(-event.Axis));
    if (PitchAxis.SameInput(event)) SetPitch(event.Axis);
    OnCommand(event);
    // Handbrake and boost follow event.Held, whereas the commands run on every event that reaches
    // them.
    if (HandBrakeButton.SameInput(event)) SetHandBrake(event.Held);
    if (BoostButton.SameInput(event)) SetBoost(event.Held);
    if (EnterExitButton.SameInput(event)) TryExitFromCar();
    if (MouseX.SameInput(event) || MouseY.SameInput(event)) {
        // An event carries one axis, so both are read from the player; otherwise a move along one
        // would lose the other.
        SetViewDelta(InputPlayer->Player()->Axis2D(MouseX.InputActionId, MouseY.InputActionId));
    }
}

// Where a pair is exclusive, the first wins: next gear over previous, left signal over right.
void MappedCarControllerInput::OnCommand(const ActionEvent& event) {
    if (NextGearButton.SameInput(event)) {
        NextGear();
    } else if (PrevGearButton.SameInput(event)) {
        PrevGear();
    }
    if (SwitchLightsButton.SameInput(event)) SwitchLights();
    if (SwitchLeftTurnLightsButton.SameInput(event)) {
        SwitchLeftTurnSignal();
    } else if (SwitchRightTurnLightsButton.SameInput(event)) {
        SwitchRightTurnSignal();
    }
    if (SwitchAlarmButton.SameInput(event)) SwitchAlarm();
    if (ConnectTrailerButton.SameInput(event)) ConnectTrailer();
    if (ResetCarButton.SameInput(event)) ResetCar();
    if (RestoreCarButton.SameInput(event)) RestoreCar();
    if (ChangeViewButton.SameInput(event)) ChangeView();
}

void MappedCarControllerInput::SetAcceleration(float value) {
    PlayerCarInput::SetAcceleration(value);
    PitchByPedal(value > 0, 1);
}

void MappedCarControllerInput::SetBrakeReverse(float value) {
    PlayerCarInput::SetBrakeReverse(value);
    PitchByPedal(value != 0, -1);
}

// A pedal may clear only the pitch it set itself. Say acceleration sets 1 in the air and the brake
// then sets -1: releasing acceleration changes nothing, as -1 is not its own, and releasing the
// brake brings the pitch to 0.
void MappedCarControllerInput::PitchByPedal(bool pressed, float pitch) {
    const bool pitches = pressed && !CanPitchOnlyInAir && Car() && !Car()->VehicleIsGrounded();
    if (!pitches && _pedalPitch != pitch) return;
    _pedalPitch = pitches ? pitch : 0;
    // Calls the base because the override would zero _pedalPitch, and the pedal's release would
    // then leave its pitch in place.
    PlayerCarInput::SetPitch(_pedalPitch);
}

// On the ground an ignored input sets 0 rather than keeping the old pitch. Without a car the value
// passes unchanged.
void MappedCarControllerInput::SetPitch(float value) {
    const bool ignored = CanPitchOnlyInAir && Car() && Car()->VehicleIsGrounded();
    PlayerCarInput::SetPitch(ignored ? 0 : value);
    // The pitch no longer belongs to a pedal, so releasing one later does not wipe it.
    _pedalPitch = 0;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
