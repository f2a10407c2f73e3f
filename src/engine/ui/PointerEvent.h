#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// What the mouse or one finger does. Positions are in pixels from the bottom left of the screen.
struct PointerEvent {
    static constexpr int MouseId = -1;

    int PointerId = MouseId;  ///< otherwise a finger's id
    Vector2 Position;
    Vector2 Delta;  ///< since the last frame
    Vector2 PressPosition;
};

/// For a component of a widget. Enter and exit also come for the widgets below it; a press goes to the nearest widget
/// with such a component, from the one that was hit upward. Of several pointers on one widget, the first brings enter
/// and down and the last brings up and exit. Lifting a finger brings up, click and exit, in that order.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}
    virtual void OnPointerDown(const PointerEvent& event) {}
    /// Wherever the pointer is by then; also when a widget around this one begins a drag.
    virtual void OnPointerUp(const PointerEvent& event) {}
    /// Lifted on the widget on which it went down.
    virtual void OnPointerClick(const PointerEvent& event) {}

protected:
    ~PointerHandler() = default;
};

/// For a component of a widget that is dragged, or whose children are. It follows one pointer at a time.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
