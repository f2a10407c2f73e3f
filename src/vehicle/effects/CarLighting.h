#pragma once

#include "vehicle/effects/LightObject.h"

namespace Rudvane {

class CarController;

ENGINE_ENUM(TurnsStates, Off, Left, Right, Alarm);

/// Runs the lamps below it: main lights and signals on command, brake and reverse lights by what the car does.
class CarLighting : public engine::Component {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  ///< s that a blinking lamp is on, and then off

    engine::CallbackList<CarLightType, bool> OnSetActiveLight;

    const engine::Ref<CarController>& Car() const { return _car; }
    void SetCar(engine::Ref<CarController> car);
    /// A trailer's lighting, which repeats every command.
    const engine::Ref<CarLighting>& AdditionalLighting() const { return _additionalLighting; }
    void SetAdditionalLighting(engine::Ref<CarLighting> lighting) { _additionalLighting = lighting; }

    void SwitchMainLights();
    void SetActiveMainLights(bool value) { SetActiveGroup(CarLightType::Main, value); }
    void SetActiveBrake(bool value) { SetActiveGroup(CarLightType::Brake, value); }
    void SetActiveReverse(bool value) { SetActiveGroup(CarLightType::Reverse, value); }
    void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }
    void SwithOffAllLights();

    /// Starts a signal, or ends it when it is the one that runs.
    void TurnsEnable(TurnsStates state);
    /// Stops the blinking and leaves the state as it is.
    void TurnsDisable();

    static void Describe(engine::Type<CarLighting>& type);

protected:
    void Started() override;
    void FrameStep() override;

private:
    using Lamps = std::vector<engine::Ref<LightObject>>;

    Lamps& Group(CarLightType type);
    void SetActiveGroup(CarLightType type, bool value);
    void SetTurnsState(TurnsStates state);
    void AnnounceTurns(TurnsStates state, bool value);
    engine::Routine DoTurnsEnable(TurnsStates state);

    Lamps MainLights;
    Lamps LeftTurnLights;
    Lamps RightTurnLights;
    Lamps BrakeLights;
    Lamps ReverseLights;
    engine::Ref<CarController> _car;
    engine::Ref<CarLighting> _additionalLighting;

    bool InBrake = false;
    bool MainLightsIsOn = false;
    TurnsStates CurrentTurnsState = TurnsStates::Off;
    Lamps ActiveTurns;
    engine::RoutineHandle TurnsRoutine;
};

}  // namespace Rudvane
