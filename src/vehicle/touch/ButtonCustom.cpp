/*
 * Passes pointer events on to the base button, records the new state and then tells the listeners,
 * so a listener that asks Pressed() or PointerEnter() sees the change.
 */
#include "vehicle/touch/ButtonCustom.h"

namespace Rudvane {

using engine::PointerEvent;

ENGINE_REGISTER(ButtonCustom);

void ButtonCustom::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    _pointerEnter = true;
    OnPointerEnterAction.Invoke();
}

void ButtonCustom::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    _pointerEnter = false;
    OnPointerExitAction.Invoke();
}

void ButtonCustom::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    _isHeld = true;
    OnPointerDownAction.Invoke();
}

void ButtonCustom::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    _isHeld = false;
    OnPointerUpAction.Invoke();
}

void ButtonCustom::Disabled() {
    Button::Disabled();
    // The flag is cleared before the listeners run, and they hear a release here only if the
    // button was held.
    if (std::exchange(_isHeld, false)) OnPointerUpAction.Invoke();
    if (std::exchange(_pointerEnter, false)) OnPointerExitAction.Invoke();
}

}  // namespace Rudvane
