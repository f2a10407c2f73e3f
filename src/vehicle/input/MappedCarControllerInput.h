#pragma once

#include <array>

#include "utils/input/InputPlayer.h"
#include "vehicle/input/PlayerCarInput.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// Drives a car from the mapped actions of one input player. This is the source that the game uses.
class MappedCarControllerInput : public Rudvane::PlayerCarInput {
public:
    using InputInfo = Utils::InputExtensions::InputInfo;

    /// The pitch input counts only in the air. Otherwise it always counts, and in the air the pedals pitch too.
    bool CanPitchOnlyInAir = true;
    bool StopCarOnDeactivate = true;  ///< leave the car on its handbrake when this stops listening
    engine::Ref<Utils::InputExtensions::InputPlayer> InputPlayer;

    InputInfo SteerAxis;
    InputInfo AccelerationAxis;  ///< its positive half counts
    InputInfo BrakeReverseAxis;  ///< its negative half counts
    InputInfo PitchAxis;
    InputInfo NextGearButton;
    InputInfo PrevGearButton;
    InputInfo SwitchLightsButton;
    InputInfo SwitchLeftTurnLightsButton;
    InputInfo SwitchRightTurnLightsButton;
    InputInfo SwitchAlarmButton;
    InputInfo ConnectTrailerButton;
    InputInfo ResetCarButton;
    InputInfo RestoreCarButton;
    InputInfo ChangeViewButton;
    InputInfo HandBrakeButton;
    InputInfo BoostButton;
    InputInfo EnterExitButton;
    InputInfo MouseX;
    InputInfo MouseY;

    void SetAcceleration(float value) override;
    void SetBrakeReverse(float value) override;
    void SetPitch(float value) override;

    static void Describe(engine::Type<MappedCarControllerInput>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    float FollowSteer(float seconds) const override;

private:
    std::array<InputInfo*, 19> AllActions();
    void Subscribe();
    void Unsubscribe();
    void OnAction(const engine::ActionEvent& event);
    void OnCommand(const engine::ActionEvent& event);
    void PitchByPedal(bool pressed, float pitch);

    float _pedalPitch = 0;  ///< the pitch that a pedal set, while that is still the one in force
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
