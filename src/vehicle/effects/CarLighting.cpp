/*
 * Sorts the lamps below it into groups by type and switches whole groups. Gear callbacks drive the
 * reverse lights, a check in each frame drives the brake lights, and commands drive the rest.
 * SetActiveGroup passes a command on to the additional lighting, while TurnsEnable walks the same
 * chain for signals. A signal is a routine that blinks the lamps in ActiveTurns until TurnsDisable
 * stops it.
 */
#include "vehicle/effects/CarLighting.h"

#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

namespace {

void SwitchAll(const std::vector<Ref<LightObject>>& lamps, bool value) {
    for (const Ref<LightObject>& lamp : lamps) {
        if (lamp) lamp->Switch(value, false);
    }
}

}  // namespace

ENGINE_REGISTER(CarLighting);

void CarLighting::Describe(engine::Type<CarLighting>& type) {
    type.Field("TurnsSwitchHalfRepeatTime", &CarLighting::TurnsSwitchHalfRepeatTime, ranges::Durations);
    type.Operation("SwitchMainLights", &CarLighting::SwitchMainLights);
    type.Operation("SetActiveMainLights", &CarLighting::SetActiveMainLights);
    type.Operation("TurnsEnable", &CarLighting::TurnsEnable);
    type.Operation("SwithOffAllLights", &CarLighting::SwithOffAllLights);
}

void CarLighting::Started() {
    const Lamps lamps = FindAllInChildren<LightObject>();
    for (const Ref<LightObject>& lamp : lamps) Group(lamp->CarLightType).push_back(lamp);
    SetCar(Find<CarController>());
    for (const Ref<LightObject>& lamp : lamps) lamp->TryInitSoftSwitch();
}

CarLighting::Lamps& CarLighting::Group(CarLightType type) {
    switch (type) {
        case CarLightType::Brake: return BrakeLights;
        case CarLightType::TurnLeft: return LeftTurnLights;
        case CarLightType::TurnRight: return RightTurnLights;
        case CarLightType::Reverse: return ReverseLights;
        default: return MainLights;
    }
}

void CarLighting::SetCar(Ref<CarController> car) {
    if (_car) {
        _car->OnChangeGearAction.Remove({this, &CarLighting::OnChangeGear});
        // The old car sends no more gear changes here, so a reverse light left on would stay on.
        SetActiveReverse(false);
    }
    _car = car;
    if (_car) _car->OnChangeGearAction.Add({this, &CarLighting::OnChangeGear});
}

void CarLighting::FrameStep() {
    const bool braking = _car && _car->CurrentBrake() > 0;
    // Switches only when braking starts or ends, so listeners are not called in every frame.
    if (std::exchange(InBrake, braking) != braking) SetActiveBrake(braking);
}

void CarLighting::SwitchMainLights() {
    if (MainLights.empty()) return;
    MainLightsIsOn = !MainLightsIsOn;
    SetActiveMainLights(MainLightsIsOn);
}

void CarLighting::SetActiveGroup(CarLightType type, bool value) {
    SwitchAll(Group(type), value);
    OnSetActiveLight.Invoke(type, value);
    if (_additionalLighting) _additionalLighting->SetActiveGroup(type, value);
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    // Asking for the running signal again ends it: Left, then Left gives Off, while Left, then
    // Right changes over.
    const bool cancels = state == CurrentTurnsState;
    // The first lighting decides for the whole chain, so a trailer whose own state differs still
    // follows it. The chain must come to an end and not lead back to itself.
    for (CarLighting* link = this; link; link = link->_additionalLighting.Get()) {
        link->SetTurnsState(cancels ? TurnsStates::Off : state);
        if (cancels) link->AnnounceTurns(state, false);
    }
}

void CarLighting::SetTurnsState(TurnsStates state) {
    // The old lamps must go dark before the new routine refills ActiveTurns; a left lamp lit at a
    // change to Right would otherwise stay on.
    TurnsDisable();
    CurrentTurnsState = state;
    if (state != TurnsStates::Off) TurnsRoutine = StartRoutine(DoTurnsEnable(state));
}

void CarLighting::TurnsDisable() {
    TurnsRoutine.Stop();
    SwitchAll(ActiveTurns, false);
}

void CarLighting::AnnounceTurns(TurnsStates state, bool value) {
    if (state == TurnsStates::Off) return;
    OnSetActiveLight.Invoke(state == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight, value);
}

Routine CarLighting::DoTurnsEnable(TurnsStates state) {
    // Left takes the left lamps, Right the right ones, and Alarm passes both tests and gets both.
    ActiveTurns = state == TurnsStates::Right ? Lamps() : LeftTurnLights;
    if (state != TurnsStates::Left)
        ActiveTurns.insert(ActiveTurns.end(), RightTurnLights.begin(), RightTurnLights.end());
    AnnounceTurns(state, true);
    for (bool lit = true;; lit = !lit) {
        SwitchAll(ActiveTurns, lit);
        // Each pass is half a cycle: at 0.5 s, a lamp blinks once a second.
        co_await WaitSeconds(TurnsSwitchHalfRepeatTime);
    }
}

}  // namespace Rudvane
