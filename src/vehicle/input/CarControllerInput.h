#pragma once

#include "engine/input/Binding.h"
#include "vehicle/input/PlayerCarInput.h"

namespace Rudvane {

/// Drives a car by polling fixed keys or named axes, and turns the view by mouse or finger. It also carries the demo's
/// debug keys.
class CarControllerInput : public PlayerCarInput {
public:
    bool RotateCameraWithMousePressed = false;
    bool UseBindingsFromInputManager = false;  ///< read the named axes and buttons in place of the keys

    std::string HorizontalAxis = "Horizontal";
    std::string VerticalAxis = "Vertical";
    engine::Key PichUpKey = engine::Key::Keypad8;
    engine::Key PichDownKey = engine::Key::Keypad2;
    engine::Key NextGearKey = engine::Key::LeftShift;
    engine::Key PrevGearKey = engine::Key::RightShift;
    engine::Key SwitchLightsKey = engine::Key::L;
    engine::Key SwitchLeftTurnLightsKey = engine::Key::Q;
    engine::Key SwitchRightTurnLightsKey = engine::Key::E;
    engine::Key SwitchAlarmKey = engine::Key::X;
    engine::Key ConnectTrailerKey = engine::Key::T;
    engine::Key ResetCarKey = engine::Key::R;
    engine::Key RestoreCarKey = engine::Key::F2;
    engine::Key ChangeViewKey = engine::Key::C;
    engine::Key HandBrakeKey = engine::Key::Space;
    engine::Key BoostKey = engine::Key::LeftAlt;
    engine::Key EnterExitKey = engine::Key::F;

    std::string SteerAxis = "Steer";
    std::string AccelerationAxis = "Acceleration";
    std::string BrakeReverseAxis = "BrakeReverse";
    std::string PitchAxis = "Pitch";
    std::string NextGearButton = "NextGear";
    std::string PrevGearButton = "PrevGear";
    std::string SwitchLightsButton = "SwitchLights";
    std::string SwitchLeftTurnLightsButton = "SwitchLeftTurnLights";
    std::string SwitchRightTurnLightsButton = "SwitchRightTurnLights";
    std::string SwitchAlarmButton = "SwitchAlarm";
    std::string ConnectTrailerButton = "ConnectTrailer";
    std::string ResetCarButton = "ResetCar";
    std::string RestoreCarButton = "RestoreCar";
    std::string ChangeViewButton = "ChangeView";
    std::string HandBrakeButton = "HandBrake";
    std::string BoostButton = "Boost";
    std::string EnterExitButton = "EnterExit";
    std::string DpadX = "DpadX";
    std::string DpadY = "DpadY";
    std::string MouseX = "Mouse X";
    std::string MouseY = "Mouse Y";

    engine::CallbackList<> OnDestroyAction;

    /// Whether the player is turning the view by hand.
    bool ManualCameraRotation() const { return _manualCameraRotation; }

    static void Describe(engine::Type<CarControllerInput>& type);

protected:
    void FrameStep() override;
    /// The pedals, the steering, the lean, boost and handbrake are read in each physics step, as the car reads
    /// them, so that a key held for the same time drives alike at every frame rate; commands go once a frame.
    void PhysicsStep() override;
    void Destroyed() override { OnDestroyAction.Invoke(); }

private:
    static constexpr int NoFinger = -1;

    void TurnViewByMouse();
    void TurnViewByFinger();
    void TakeNewFinger();
    void TakeRemainingFinger();
    void ReadDebugKeys();
    /// Whether the on-screen controls may be driving, while a pointer is down.
    static bool PointerDown();
    void ReadBoundControls();
    void ReadBoundCommands();
    void ReadKeyControls();
    void ReadKeyCommands();
    /// The direction in which the pad's cross was pressed in this frame, on each axis.
    engine::Vector2 ReadDpadPress();

    bool _manualCameraRotation = false;
    std::size_t TouchCount = 0;
    int RotateTouchId = 0;
    engine::Vector2 PrevDpadValue;
};

}  // namespace Rudvane
