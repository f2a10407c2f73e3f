/*
 * Connects the touch controls to the car's input. `MobileUI` shows itself only on mobile platforms
 * and then hands one shared input to each set of controls; from there the pedal buttons write
 * straight to that input through callbacks.
 */
#include "vehicle/touch/BaseControls.h"

#include "vehicle/core/CarController.h"
#include "vehicle/core/Settings.h"

namespace Rudvane::UI {

using namespace engine;

ENGINE_REGISTER(BaseControls);
ENGINE_REGISTER(MobileUI);

// Gives no angle at a speed of 1 or less, or from 90 degrees upwards, where the car is no longer
// moving forwards. A value therefore also means that the car exists, which `AccelerometerControls`
// relies on.
std::optional<float> SlideAngleOf(const MappedCarControllerInput& input) {
    const Ref<CarController> car = input.Car();
    if (!car || car->CurrentSpeed() <= 1 || std::abs(car->VelocityAngle()) >= 90) return std::nullopt;
    return car->VelocityAngle();
}

void PedalControls::Describe(Type<PedalControls>& type) {
    type.Extends<BaseControls>();
    type.Field("AccelerationBtn", &PedalControls::AccelerationBtn);
    type.Field("BrakeReverseBtn", &PedalControls::BrakeReverseBtn);
    type.Field("HandBrakeBtn", &PedalControls::HandBrakeBtn);
    type.Field("BoostBtn", &PedalControls::BoostBtn);
}

void PedalControls::Init(Ref<MappedCarControllerInput> userInput) {
    BaseControls::Init(userInput);
    MappedCarControllerInput* input = userInput.Get();
    AccelerationBtn->OnPointerDownAction.Add({input, [input] { input->SetAcceleration(1); }});
    AccelerationBtn->OnPointerUpAction.Add({input, [input] { input->SetAcceleration(0); }});
    BrakeReverseBtn->OnPointerDownAction.Add({input, [input] { input->SetBrakeReverse(1); }});
    BrakeReverseBtn->OnPointerUpAction.Add({input, [input] { input->SetBrakeReverse(0); }});
    // Hand brake and boost follow the pointer entering and leaving, so a finger can slide onto
    // them, while the pedals need a press.
    HandBrakeBtn->OnPointerEnterAction.Add({input, [input] { input->SetHandBrake(true); }});
    HandBrakeBtn->OnPointerExitAction.Add({input, [input] { input->SetHandBrake(false); }});
    BoostBtn->OnPointerEnterAction.Add({input, [input] { input->SetBoost(true); }});
    BoostBtn->OnPointerExitAction.Add({input, [input] { input->SetBoost(false); }});
}

void PedalControls::Disabled() {
    // The input would otherwise keep the last steering value.
    if (UserInput()) UserInput()->SetSteer(0);  // the buttons let go by themselves
}

void MobileUI::Describe(Type<MobileUI>& type) {
    type.Field("UserInput", &MobileUI::UserInput);
    type.Field("AllControls", &MobileUI::AllControls);
}

void MobileUI::Created() {
    GetSceneObject().SetActive(GameSettings::IsMobilePlatform());
    // On other platforms the controls are not initialised, so their buttons get no callbacks.
    if (!GetSceneObject().IsActive()) return;
    for (const Ref<BaseControls>& controls : AllControls) controls->Init(UserInput);
}

}  // namespace Rudvane::UI
