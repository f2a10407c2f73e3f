/*
 * Keeps the pointer and lock state of a control and turns it into a tint when the control is
 * painted. Pointer events set the hover and press flags, Flash sets an end time, and Shade picks
 * one brightness from them. Enabling and disabling also keep up a shared list of the live
 * controls.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/paint/PaintState.h"

namespace engine {

namespace {

struct EnabledSelectables {
    std::vector<Ref<Selectable>> All;
};

}  // namespace

const std::vector<Ref<Selectable>>& Selectable::All() {
    return Service<EnabledSelectables>().All;
}

bool Selectable::IsInteractable() const {
    // One enabled group that is locked is enough to lock the control, at any height above it; a
    // disabled group has no say.
    for (const Ref<CanvasGroup>& group : FindAllInParents<CanvasGroup>()) {
        if (group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic : FindInChildren<Graphic>();
}

void Selectable::Select() {
    Service<Navigator>().Select(*this);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A locked control takes neither the press nor the focus. The release has no such check, so a
    // control locked while held still lets go.
    if (!IsInteractable()) return;
    _pressed = true;
    if (Navigable) Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Selectable::Shade(PaintState& state, bool groupsInteractable) const {
    constexpr float LockedSaturation = 0.25f;
    float shade = _hovered ? HoverShade : 1;
    // A lock outranks a press, and a press outranks hovering. The state of the groups comes in as
    // an argument, so no search through the parents is needed here.
    if (!_interactable || !groupsInteractable) {
        shade = LockedShade;
        if (LockedShade < 1) state.Saturation = LockedSaturation;
    } else if (_pressed || Time::UnscaledNow() < _flashEnd) {
        shade = PressedShade;
    }
    // Multiplies into the tint already there: 0.8 from above and a pressed shade of 0.85 give
    // 0.68.
    state.Tint = state.Tint * Color{shade, shade, shade};
}

void Selectable::Enabled() {
    WidgetComponent::Enabled();
    Service<EnabledSelectables>().All.emplace_back(this);
}

void Selectable::Disabled() {
    WidgetComponent::Disabled();
    // Pairs with the entry made in Enabled and leaves the order of the others as it was.
    std::erase(Service<EnabledSelectables>().All, this);
    // Without this, a control hidden while held would still look hovered or pressed when it is
    // shown again.
    _hovered = _pressed = false;
}

void Selectable::Flash() {
    constexpr double FlashSeconds = 0.12;
    // Nothing has to end the flash, as Shade compares this time with the clock. Unscaled time lets
    // it run out even while the game's time stands still.
    _flashEnd = Time::UnscaledNow() + FlashSeconds;
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("Interactable", &Selectable::_interactable).Field("Navigable", &Selectable::Navigable);
    type.Field("Heir", &Selectable::Heir);
    type.Field("TargetGraphic", &Selectable::_targetGraphic);
    type.Field("HoverShade", &Selectable::HoverShade, ranges::Factors)
        .Field("PressedShade", &Selectable::PressedShade, ranges::Factors);
    type.Field("LockedShade", &Selectable::LockedShade, ranges::Factors);
    type.Operation("SetInteractable", &Selectable::SetInteractable).Operation("Select", &Selectable::Select);
}
ENGINE_REGISTER(Selectable);

}  // namespace engine
