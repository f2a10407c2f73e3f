/*
 * Polls the keyboard or the named axes and hands what it reads to the setters and commands of the
 * base class. Each frame turns the view first, then reads the debug keys, then the commands; each
 * physics step samples the driving values and then lets the base move the steering.
 * UseBindingsFromInputManager picks which pair of readers serves both paths. While a touch or the
 * left mouse button is down, neither pair runs, so driving values set from elsewhere are not
 * overwritten.
 */
#include "vehicle/input/CarControllerInput.h"

#include "engine/input/Input.h"
#include "engine/input/NamedAxes.h"
#include "engine/ui/EventSystem.h"
#include "vehicle/core/Settings.h"
#include "vehicle/demo/GameController.h"

namespace Rudvane {

using namespace engine;

namespace {

// Compared with a squared length, so no root is needed: a delta of (0.3, 0) gives 0.09 and counts
// as turning, (0.2, 0) gives 0.04 and does not.
constexpr float MinSquaredViewDelta = 0.05f;
constexpr float TimeScaleStep = 0.1f;

// Serves the driving values, which last as long as the key is down; Pressed serves the one-off
// commands.
bool Held(Key key) {
    return Service<Input>().Button(key).Held();
}

bool Pressed(Key key) {
    return Service<Input>().Button(key).Pressed();
}

// Tests where the finger is now, so the answer for one finger can change as it slides.
bool IsOverInterface(const Touch& touch) {
    return Service<EventSystem>().IsPointerOverInterface(touch.Position);
}

}  // namespace

ENGINE_REGISTER(CarControllerInput);

void CarControllerInput::Describe(engine::Type<CarControllerInput>& type) {
    type.Extends<PlayerCarInput>();
    type.Field("RotateCameraWithMousePressed", &CarControllerInput::RotateCameraWithMousePressed);
    type.Field("UseBindingsFromInputManager", &CarControllerInput::UseBindingsFromInputManager);
    type.Field("HorizontalAxis", &CarControllerInput::HorizontalAxis);
    type.Field("VerticalAxis", &CarControllerInput::VerticalAxis);
    type.Field("PichUpKey", &CarControllerInput::PichUpKey);
    type.Field("PichDownKey", &CarControllerInput::PichDownKey);
    type.Field("NextGearKey", &CarControllerInput::NextGearKey);
    type.Field("PrevGearKey", &CarControllerInput::PrevGearKey);
    type.Field("SwitchLightsKey", &CarControllerInput::SwitchLightsKey);
    type.Field("SwitchLeftTurnLightsKey", &CarControllerInput::SwitchLeftTurnLightsKey);
    type.Field("SwitchRightTurnLightsKey", &CarControllerInput::SwitchRightTurnLightsKey);
    type.Field("SwitchAlarmKey", &CarControllerInput::SwitchAlarmKey);
    type.Field("ConnectTrailerKey", &CarControllerInput::ConnectTrailerKey);
    type.Field("ResetCarKey", &CarControllerInput::ResetCarKey);
    type.Field("RestoreCarKey", &CarControllerInput::RestoreCarKey);
    type.Field("ChangeViewKey", &CarControllerInput::ChangeViewKey);
    type.Field("HandBrakeKey", &CarControllerInput::HandBrakeKey);
    type.Field("BoostKey", &CarControllerInput::BoostKey);
    type.Field("EnterExitKey", &CarControllerInput::EnterExitKey);
    type.Field("SteerAxis", &CarControllerInput::SteerAxis);
    type.Field("AccelerationAxis", &CarControllerInput::AccelerationAxis);
    type.Field("BrakeReverseAxis", &CarControllerInput::BrakeReverseAxis);
    type.Field("PitchAxis", &CarControllerInput::PitchAxis);
    type.Field("NextGearButton", &CarControllerInput::NextGearButton);
    type.Field("PrevGearButton", &CarControllerInput::PrevGearButton);
    type.Field("SwitchLightsButton", &CarControllerInput::SwitchLightsButton);
    type.Field("SwitchLeftTurnLightsButton", &CarControllerInput::SwitchLeftTurnLightsButton);
    type.Field("SwitchRightTurnLightsButton", &CarControllerInput::SwitchRightTurnLightsButton);
    type.Field("SwitchAlarmButton", &CarControllerInput::SwitchAlarmButton);
    type.Field("ConnectTrailerButton", &CarControllerInput::ConnectTrailerButton);
    type.Field("ResetCarButton", &CarControllerInput::ResetCarButton);
    type.Field("RestoreCarButton", &CarControllerInput::RestoreCarButton);
    type.Field("ChangeViewButton", &CarControllerInput::ChangeViewButton);
    type.Field("HandBrakeButton", &CarControllerInput::HandBrakeButton);
    type.Field("BoostButton", &CarControllerInput::BoostButton);
    type.Field("EnterExitButton", &CarControllerInput::EnterExitButton);
    type.Field("DpadX", &CarControllerInput::DpadX);
    type.Field("DpadY", &CarControllerInput::DpadY);
    type.Field("MouseX", &CarControllerInput::MouseX);
    type.Field("MouseY", &CarControllerInput::MouseY);
}

// The view and the debug keys come before the pointer test, because the finger or mouse button
// that turns the view is itself a pointer and would end the method first.
void CarControllerInput::FrameStep() {
    GameSettings::IsMobilePlatform() ? TurnViewByFinger() : TurnViewByMouse();
    ReadDebugKeys();

    // ReadDpadPress is skipped as well, so its stored value stays as it was before the pointer
    // went down.
    if (PointerDown()) return;
    UseBindingsFromInputManager ? ReadBoundCommands() : ReadKeyCommands();
}

// The base runs even while a pointer is down: the steering must go on following its target,
// whoever set it. Reading comes first, so that a new target already counts in this step.
void CarControllerInput::PhysicsStep() {
    if (!PointerDown()) UseBindingsFromInputManager ? ReadBoundControls() : ReadKeyControls();
    PlayerCarInput::PhysicsStep();
}

// Any touch counts wherever it lies, even the one that turns the view.
bool CarControllerInput::PointerDown() {
    const Input& input = Service<Input>();
    return !input.Touches().empty() || input.Button(MouseButton::Left).Held();
}

// With RotateCameraWithMousePressed the button decides. Without it the size of the movement does,
// and ViewDelta() here is still the delta stored earlier, since the new one is written below.
void CarControllerInput::TurnViewByMouse() {
    _manualCameraRotation = RotateCameraWithMousePressed ? Service<Input>().Button(MouseButton::Left).Held()
                                                         : ViewDelta().LengthSquared() > MinSquaredViewDelta;
    const NamedAxes& axes = Service<NamedAxes>();
    SetViewDelta({axes.Axis(MouseX), axes.Axis(MouseY)});
}

// Notices fingers coming and going by comparing the number of touches with that of the last call.
// A new finger is taken only while none is turning the view, so a second finger cannot steal the
// view from the first.
void CarControllerInput::TurnViewByFinger() {
    const Input& input = Service<Input>();
    const std::size_t previousCount = std::exchange(TouchCount, input.Touches().size());
    if (TouchCount > previousCount && !_manualCameraRotation) TakeNewFinger();
    // The count does not tell which finger was lifted, so the choice is made afresh among those
    // that remain.
    if (TouchCount < previousCount && _manualCameraRotation) TakeRemainingFinger();

    if (const Touch* touch = input.FindTouch(RotateTouchId)) {
        SetViewDelta(touch->Delta);
    } else {
        RotateTouchId = NoFinger;
    }
}

// Takes the first touch that began in this frame and looks no further, even if it lies over the
// interface. In that case its id is kept but the flag stays false.
void CarControllerInput::TakeNewFinger() {
    RotateTouchId = NoFinger;
    for (const Touch& touch : Service<Input>().Touches()) {
        if (touch.Phase != TouchPhase::Began) continue;
        RotateTouchId = touch.FingerId;
        _manualCameraRotation = !IsOverInterface(touch);
        return;
    }
}

// Unlike TakeNewFinger, this accepts a finger in any phase and passes over those on the interface.
// If none is left, the values set at the top stand and the view is no longer turned by hand.
void CarControllerInput::TakeRemainingFinger() {
    RotateTouchId = NoFinger;
    _manualCameraRotation = false;
    for (const Touch& touch : Service<Input>().Touches()) {
        if (IsOverInterface(touch)) continue;
        RotateTouchId = touch.FingerId;
        _manualCameraRotation = true;
        return;
    }
}

// These keys work with either kind of binding and while a pointer is down, but need a
// GameController.
void CarControllerInput::ReadDebugKeys() {
    const Ref<Rudvane::GameController> demo = GameController();
    if (!demo) return;
    if (Pressed(Key::F3)) demo->RestartScene();
    if (Pressed(Key::N) && !demo->SplitScreen()) demo->SetNextCar();
    if (Pressed(Key::Equals)) demo->ChangeTimeScale(TimeScaleStep);
    if (Pressed(Key::Minus)) demo->ChangeTimeScale(-TimeScaleStep);
}

// The pedals have an axis each and are passed on unclamped, so both can be pressed at once.
void CarControllerInput::ReadBoundControls() {
    const NamedAxes& axes = Service<NamedAxes>();
    SetSteer(axes.Axis(SteerAxis));
    SetAcceleration(axes.Axis(AccelerationAxis));
    SetBrakeReverse(axes.Axis(BrakeReverseAxis));
    SetBoost(axes.Button(BoostButton).Held());
    SetHandBrake(axes.Button(HandBrakeButton).Held());
    SetPitch(axes.Axis(PitchAxis));
}

void CarControllerInput::ReadBoundCommands() {
    const NamedAxes& axes = Service<NamedAxes>();
    const auto pressed = [&](const std::string& name) { return axes.Button(name).Pressed(); };
    // Read once and kept, because reading replaces the stored value: a second call in the same
    // frame would find no press.
    const Vector2 cross = ReadDpadPress();
    if (pressed(NextGearButton)) NextGear();
    if (pressed(PrevGearButton)) PrevGear();
    if (pressed(SwitchLightsButton)) SwitchLights();
    // Button and cross share one test, so using both in one frame switches the signal once, not
    // twice.
    if (pressed(SwitchLeftTurnLightsButton) || cross.x < 0) SwitchLeftTurnSignal();
    if (pressed(SwitchRightTurnLightsButton) || cross.x > 0) SwitchRightTurnSignal();
    if (pressed(SwitchAlarmButton) || cross.y < 0) SwitchAlarm();
    if (pressed(ConnectTrailerButton) || cross.y > 0) ConnectTrailer();
    if (pressed(ResetCarButton)) ResetCar();
    if (pressed(RestoreCarButton)) RestoreCar();
    if (pressed(ChangeViewButton)) ChangeView();
    if (pressed(EnterExitButton)) TryExitFromCar();
}

// Reports a direction only when its axis leaves zero. Readings of 0, 1, 1, 0 give 0, 1, 0, 0, so
// holding the cross does not repeat the command. Going straight from -1 to 1 gives 0, as a press
// needs a zero before it.
Vector2 CarControllerInput::ReadDpadPress() {
    const NamedAxes& axes = Service<NamedAxes>();
    // Truncation drops partial readings: 0.7 becomes 0, and only a full 1 or -1 counts.
    const Vector2 now(std::trunc(axes.Axis(DpadX)), std::trunc(axes.Axis(DpadY)));
    const Vector2 before = std::exchange(PrevDpadValue, now);
    return {before.x == 0 ? now.x : 0, before.y == 0 ? now.y : 0};
}

void CarControllerInput::ReadKeyControls() {
    const NamedAxes& axes = Service<NamedAxes>();
    SetSteer(axes.Axis(HorizontalAxis));
    // One axis feeds both pedals: 0.6 gives acceleration 0.6 and brake 0, while -0.4 gives 0 and
    // 0.4. The two are never pressed together.
    SetAcceleration(Clamp01(axes.Axis(VerticalAxis)));
    SetBrakeReverse(Clamp01(-axes.Axis(VerticalAxis)));
    SetBoost(Held(BoostKey));
    SetHandBrake(Held(HandBrakeKey));
    // With both keys held, PichUpKey wins.
    SetPitch(Held(PichUpKey) ? 1.0f : (Held(PichDownKey) ? -1.0f : 0.0f));
}

// Each key is tested by itself, so several commands can go out in one frame, and a key assigned to
// two of them triggers both.
void CarControllerInput::ReadKeyCommands() {
    if (Pressed(NextGearKey)) NextGear();
    if (Pressed(PrevGearKey)) PrevGear();
    if (Pressed(SwitchLightsKey)) SwitchLights();
    if (Pressed(SwitchLeftTurnLightsKey)) SwitchLeftTurnSignal();
    if (Pressed(SwitchRightTurnLightsKey)) SwitchRightTurnSignal();
    if (Pressed(SwitchAlarmKey)) SwitchAlarm();
    if (Pressed(ConnectTrailerKey)) ConnectTrailer();
    if (Pressed(ResetCarKey)) ResetCar();
    if (Pressed(RestoreCarKey)) RestoreCar();
    if (Pressed(ChangeViewKey)) ChangeView();
    if (Pressed(EnterExitKey)) TryExitFromCar();
}

}  // namespace Rudvane
