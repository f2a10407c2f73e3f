#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace engine {

class SceneObject;

/// Brings the mouse and the fingers to the widgets, once a frame. Reach it as `Service<EventSystem>()`.
class EventSystem : public Lifeline {
public:
    EventSystem();

    /// The widgets that catch a pointer at a position in pixels, the topmost first.
    std::vector<Ref<SceneObject>> Raycast(Vector2 screenPosition) const;
    Ref<SceneObject> TopmostAt(Vector2 screenPosition) const;

    bool IsPointerOverInterface(Vector2 screenPosition) const;
    /// Whether the mouse or a finger is over a widget, or went down on one and is still held.
    bool IsPointerOverInterface() const;

private:
    struct Pointer {
        PointerEvent Event;
        std::vector<Ref<SceneObject>> Hovered;  ///< the widget that is hit, then those above it
        bool HeldOnInterface = false;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void Update();
    void UpdateMouse();
    void UpdateFingers();
    Pointer& PointerWith(int id, Vector2 position);

    void Move(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, Ref<SceneObject> hit);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Unpress(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    int CountHovering(const Ref<SceneObject>& widget) const;
    int CountHolding(Ref<SceneObject> Pointer::*role, const Ref<SceneObject>& widget) const;

    std::vector<Pointer> _pointers;
};

}  // namespace engine
