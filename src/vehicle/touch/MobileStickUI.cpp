/*
 * Lets a drag move a knob about its resting place, and derives a value for each axis from the
 * knob's offset.
 */
#include "vehicle/touch/MobileStickUI.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(MobileStickUI);

void MobileStickUI::Describe(Type<MobileStickUI>& type) {
    // Started dereferences the icon without a check.
    type.Field("StickIcon", &MobileStickUI::StickIcon).Needed();
    // With its dead zone, divides the stick's reach.
    type.Field("MaxRadius", &MobileStickUI::MaxRadius, ValueRange{1, ranges::LayoutSizes.High});
    type.Field("DeadZone", &MobileStickUI::DeadZone, ranges::LayoutSizes);
}

void MobileStickUI::Started() {
    StickImageRectTR = &StickIcon->GetRect();
}

void MobileStickUI::Disabled() {
    _isPressed = false;
    _inputValue = Vector2::Zero;
}

void MobileStickUI::OnDrag(const PointerEvent& event) {
    // The clamped position is what the next delta adds to, so a finger that overshot moves the
    // knob again as soon as it turns back.
    PlaceKnob(ClampLength(StickPos + event.Delta, MaxRadius));
}

void MobileStickUI::OnEndDrag(const PointerEvent& event) {
    _isPressed = false;
    PlaceKnob(Vector2::Zero);
}

void MobileStickUI::PlaceKnob(Vector2 position) {
    const auto value = [&](float offset) { return MoveTowards(offset, 0, DeadZone) / (MaxRadius + DeadZone); };
    StickPos = position;
    _inputValue = {value(position.x), value(position.y)};
    // The rectangle is missing until Started has run.
    if (StickImageRectTR) StickImageRectTR->SetAnchoredPosition(position);
}

}  // namespace Rudvane
