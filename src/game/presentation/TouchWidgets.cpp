/*
 * Decides which controls suit the device and the car, and lets on-screen buttons act on the axes
 * of a custom controller. The widgets that show or hide ask the input service or the car above
 * them and switch their own object. A button writes its value on pressing and zero on release or
 * disabling, both through SetHeld.
 */
#include "game/presentation/TouchWidgets.h"

#include "engine/input/Input.h"
#include "engine/input/MappedInput.h"
#include "vehicle/core/CarController.h"

namespace UI {

using namespace engine;

ENGINE_REGISTER(ShownOnTouchDevices);
ENGINE_REGISTER(ShownWithTilt);
ENGINE_REGISTER(TouchLayoutLoader);
ENGINE_REGISTER(ShownWithBoost);
ENGINE_REGISTER(OnScreenButton);

void ShownOnTouchDevices::Enabled() {
    GetSceneObject().SetActive(Service<Input>().IsTouchDevice());
}

void ShownWithTilt::Describe(Type<ShownWithTilt>& type) {
    type.Field("Present", &ShownWithTilt::Present);
}

void ShownWithTilt::Enabled() {
    // One comparison serves both uses: with Present false and no tilt, false == false keeps the
    // object shown.
    GetSceneObject().SetActive(Service<Input>().HasTilt() == Present);
}

int TouchLayoutLoader::Usable(int saved) const {
    // A saved Tilt (1) without an accelerometer gives Buttons (0); with one it stays 1, and other
    // values pass unchanged.
    return saved == Tilt && !Service<Input>().HasTilt() ? Buttons : saved;
}

void ShownWithBoost::Started() {
    const auto car = FindInParents<Rudvane::CarController>();
    // Without a car above it the object stays shown; only a car with its boost disabled hides it.
    GetSceneObject().SetActive(!car || car->Engine.EnableBoost);
}

void OnScreenButton::Describe(Type<OnScreenButton>& type) {
    type.Extends<Selectable>();
    type.Field("ControllerId", &OnScreenButton::ControllerId);
    type.Field("Element", &OnScreenButton::Element);
    // What an axis holds: one past it would be clamped, and then not match to be let go.
    type.Field("Value", &OnScreenButton::Value, ValueRange{-1, 1});
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetHeld(true);
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    SetHeld(false);
}

// A button hidden while pressed may get no pointer-up, which would leave its element held.
void OnScreenButton::Disabled() {
    Selectable::Disabled();
    SetHeld(false);
}

// Letting go clears the element only while it still holds this button's value. With one button at
// -1 and another at 1 on the same element, pressing the second and then releasing the first finds
// 1, not -1, and leaves it.
void OnScreenButton::SetHeld(bool held) const {
    CustomController* controller = Service<MappedInput>().FindCustomController(ControllerId);
    if (!controller) return;
    // Another button may have taken the element over since.
    if (held || controller->Value(Element) == Value) controller->SetAxis(Element, held ? Value : 0);
}

}  // namespace UI
