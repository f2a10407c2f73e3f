/*
 * Pointer clicks, submits and the described `Click` operation all meet in one check before
 * `OnClick` is raised.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

void Button::OnSubmit() {
    Flash();
    Click();
}

void Button::Describe(Type<Button>& type) {
    type.Extends<Selectable>().Field("OnClick", &Button::OnClick).Operation("Click", &Button::Click);
}
ENGINE_REGISTER(Button);

}  // namespace engine
