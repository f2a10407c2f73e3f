/*
 * Passes pointer callbacks on to wired events; down and click ask IsLocked first, while enter,
 * exit and up are passed on regardless.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/ui/Selectable.h"

namespace engine {

void PointerTrigger::Clear() {
    OnEnter = OnExit = OnDown = OnUp = OnClick = {};
}

void PointerTrigger::OnPointerDown(const PointerEvent&) {
    if (!IsLocked()) OnDown.Invoke();
}

void PointerTrigger::OnPointerClick(const PointerEvent&) {
    if (!IsLocked()) OnClick.Invoke();
}

bool PointerTrigger::IsLocked() const {
    // Looked up at each press and click, so a control that is locked between the two stops just
    // the click.
    const Ref<Selectable> control = Find<Selectable>();
    return control && !control->IsInteractable();
}

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("OnEnter", &PointerTrigger::OnEnter).Field("OnExit", &PointerTrigger::OnExit);
    type.Field("OnDown", &PointerTrigger::OnDown).Field("OnUp", &PointerTrigger::OnUp);
    type.Field("OnClick", &PointerTrigger::OnClick);
}
ENGINE_REGISTER(PointerTrigger);

}  // namespace engine
