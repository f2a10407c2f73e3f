/*
 * Declares a stick that is polled: the drag handlers write its state, and readers ask InputValue()
 * and IsPressed() when they need them.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace Rudvane {

/// An on-screen stick that is dragged.
class MobileStickUI : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<engine::Image> StickIcon;  ///< the knob
    // Limits the length of the offset, so the knob stays within a circle and not a square.
    float MaxRadius = 200;
    float DeadZone = 30;  ///< for each axis

    engine::Vector2 InputValue() const { return _inputValue; }
    bool IsPressed() const { return _isPressed; }

    void OnBeginDrag(const engine::PointerEvent& event) override { _isPressed = true; }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    static void Describe(engine::Type<MobileStickUI>& type);

protected:
    void Started() override;
    void Disabled() override;

private:
    void PlaceKnob(engine::Vector2 position);

    engine::Ref<engine::RectTransform> StickImageRectTR;
    // The knob's offset from rest, already clamped.
    engine::Vector2 StickPos;
    engine::Vector2 _inputValue;
    bool _isPressed = false;
};

}  // namespace Rudvane
