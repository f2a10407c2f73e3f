/*
 * Follows each pointer from frame to frame and turns its movement and presses into handler calls.
 * A move first updates what the pointer hovers over and then any drag, and presses and releases
 * work on that fresh hover list. Several pointers may share a widget, so enter, exit, down and up
 * are sent only for the first to come or the last to leave, which is found by counting over
 * `_pointers`. State is therefore changed before the counting and sending.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Phase.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {

using Widgets = std::vector<Ref<SceneObject>>;

// At a canvas scale of 1.5 this is 18 pixels.
constexpr float DragThreshold = 12;  // canvas units that a press may wander before it becomes a drag around it

template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const Ref<SceneObject>& widget) {
    if (!widget) return {};
    std::vector<Ref<Handler>> handlers = widget->FindAll<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

// The handlers are gathered before the first call, so a hook that adds or removes components does
// not disturb the loop. An empty widget receives nothing.
template <class Handler>
void Send(const Ref<SceneObject>& widget, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOf<Handler>(widget)) {
        RunGuarded([&] { ((*handler).*hook)(event); });
    }
}

// Expects the list from the hit widget upwards, as in `Pointer::Hovered`. A widget whose handlers
// are all disabled is passed over in favour of one above it.
template <class Handler>
Ref<SceneObject> NearestWith(const Widgets& widgets) {
    for (const Ref<SceneObject>& widget : widgets) {
        if (!HandlersOf<Handler>(widget).empty()) return widget;
    }
    return nullptr;
}

bool Contains(const Widgets& widgets, const Ref<SceneObject>& widget) {
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

}  // namespace

EventSystem::EventSystem() {
    OnPhase(Phase::Interface).Add({this, &EventSystem::Update});
}

Widgets EventSystem::Raycast(Vector2 screenPosition) const {
    Widgets hits;
    for (const ShownWidget& widget : Service<Canvases>().Shown()) {
        if (widget.Catches(screenPosition)) hits.emplace_back(&widget.Source->Frame->GetSceneObject());
    }
    // `Shown` runs from back to front, while callers take the first hit as the topmost.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Ref<SceneObject> EventSystem::TopmostAt(Vector2 screenPosition) const {
    const Widgets hits = Raycast(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverInterface(Vector2 screenPosition) const {
    return static_cast<bool>(TopmostAt(screenPosition));
}

bool EventSystem::IsPointerOverInterface() const {
    // Answers from the state of the last update, without a new raycast. A press that began on a
    // widget still counts after the pointer has slid off it.
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const Pointer& pointer) { return pointer.HeldOnInterface || !pointer.Hovered.empty(); });
}

void EventSystem::Update() {
    UpdateMouse();
    UpdateFingers();
    Service<Navigator>().Update();
}

void EventSystem::UpdateMouse() {
    const Input& input = Service<Input>();
    if (!input.HasMouse()) return;
    Pointer& mouse = PointerWith(PointerEvent::MouseId, input.MousePosition());
    Move(mouse, input.MousePosition());
    if (input.Button(MouseButton::Left).Pressed()) Press(mouse);
    // A release while the engine is out of focus ends the press and the drag but does not click.
    if (input.Button(MouseButton::Left).Released()) Release(mouse, Engine::IsFocused());

    if (input.MouseScroll() == Vector2::Zero || mouse.Hovered.empty() || !mouse.Hovered.front()) return;
    if (const auto view = mouse.Hovered.front()->FindInParents<ScrollView>()) view->TurnWheel(input.MouseScroll());
}

void EventSystem::UpdateFingers() {
    for (const Touch& touch : Service<Input>().Touches()) {
        Pointer& finger = PointerWith(touch.FingerId, touch.Position);
        Move(finger, touch.Position);
        if (touch.Phase == TouchPhase::Began) Press(finger);
        if (touch.IsDown()) continue;
        // A touch that ends in another way than `Ended` lets go without a click.
        Release(finger, touch.Phase == TouchPhase::Ended);
        // Sends the exits while the pointer is still listed. The erase below ends the `finger`
        // reference, so it has to come last.
        Hover(finger, nullptr);
        std::erase_if(_pointers, [&](const Pointer& pointer) { return pointer.Event.PointerId == touch.FingerId; });
    }
}

EventSystem::Pointer& EventSystem::PointerWith(int id, Vector2 position) {
    for (Pointer& pointer : _pointers) {
        if (pointer.Event.PointerId == id) return pointer;
    }
    // Starting at the current position makes the first delta zero. Adding a pointer may move the
    // others, so do not keep a reference across this call.
    return _pointers.emplace_back(Pointer{{id, position}});
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    // The exchange stores the new position and yields the old: from (100, 50) to (110, 50) the
    // delta is (10, 0).
    pointer.Event.Delta = position - std::exchange(pointer.Event.Position, position);
    Hover(pointer, TopmostAt(position));
    if (pointer.Dragged && pointer.Event.Delta != Vector2::Zero) Drag(pointer);
}

// Hovering covers the hit widget and all its ancestors. When a pointer goes from one button to its
// neighbour in a panel, the first exits and the second enters, but the panel hears nothing.
void EventSystem::Hover(Pointer& pointer, Ref<SceneObject> hit) {
    Widgets hovered;
    for (Ref<Transform> step = hit ? &hit->GetTransform() : nullptr; step; step = step->Parent()) {
        hovered.emplace_back(&step->GetSceneObject());
    }
    // Stored before anything is sent, so that the counts below already include this pointer's new
    // place.
    const Widgets before = std::exchange(pointer.Hovered, hovered);
    for (const Ref<SceneObject>& widget : before) {
        if (CountHovering(widget) == 0) Send(widget, &PointerHandler::OnPointerExit, pointer.Event);
    }
    for (const Ref<SceneObject>& widget : hovered) {
        // This pointer itself counts as one, so more than one means that another was there before.
        if (Contains(before, widget) || CountHovering(widget) > 1) continue;
        Send(widget, &PointerHandler::OnPointerEnter, pointer.Event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    Service<Navigator>().HideRing();
    pointer.Event.PressPosition = pointer.Event.Position;
    pointer.HeldOnInterface = !pointer.Hovered.empty();
    const Ref<SceneObject> dragged = NearestWith<DragHandler>(pointer.Hovered);
    // Only one pointer at a time can drag a widget; a second finger on it gets no drag target.
    if (CountHolding(&Pointer::Dragged, dragged) == 0) pointer.Dragged = dragged;

    pointer.Pressed = NearestWith<PointerHandler>(pointer.Hovered);
    // `Pressed` is already set, so this pointer is in the count. Another one holding the widget
    // means that it has had its down.
    if (CountHolding(&Pointer::Pressed, pointer.Pressed) > 1) return;
    Send(pointer.Pressed, &PointerHandler::OnPointerDown, pointer.Event);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.IsDragging) {
        // A button inside a scroll view keeps its press until the pointer has wandered far enough.
        // If the drag target itself was pressed, or nothing was, the drag starts with the first
        // movement.
        if (pointer.Pressed && pointer.Pressed != pointer.Dragged) {
            const Ref<Canvas> canvas = pointer.Dragged->FindInParents<Canvas>();
            const float threshold = DragThreshold * (canvas ? canvas->ScaleFactor() : 1);
            if (Distance(pointer.Event.Position, pointer.Event.PressPosition) < threshold) return;
            // The pressed widget gets its up here, and with `Pressed` empty the later release
            // cannot click it.
            Unpress(pointer);
        }
        pointer.IsDragging = true;
        Send(pointer.Dragged, &DragHandler::OnBeginDrag, pointer.Event);
    }
    // Also follows directly on the begin. The delta is then just the latest step, not the whole
    // way since the press.
    Send(pointer.Dragged, &DragHandler::OnDrag, pointer.Event);
}

void EventSystem::Unpress(Pointer& pointer) {
    const Ref<SceneObject> pressed = std::exchange(pointer.Pressed, nullptr);
    if (CountHolding(&Pointer::Pressed, pressed) == 0) Send(pressed, &PointerHandler::OnPointerUp, pointer.Event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    const Ref<SceneObject> pressed = pointer.Pressed;
    // Decided before `Unpress` clears the press. With two fingers on one button, lifting the first
    // does nothing, and lifting the second sends up and then click, if it is still over the
    // button.
    const bool clicks = mayClick && CountHolding(&Pointer::Pressed, pressed) == 1 &&
                        pressed == NearestWith<PointerHandler>(pointer.Hovered);
    Unpress(pointer);
    if (clicks) Send(pressed, &PointerHandler::OnPointerClick, pointer.Event);

    const Ref<SceneObject> dragged = std::exchange(pointer.Dragged, nullptr);
    if (std::exchange(pointer.IsDragging, false)) Send(dragged, &DragHandler::OnEndDrag, pointer.Event);
    pointer.HeldOnInterface = false;
}

int EventSystem::CountHovering(const Ref<SceneObject>& widget) const {
    const auto hovers = [&](const Pointer& pointer) { return Contains(pointer.Hovered, widget); };
    return static_cast<int>(std::count_if(_pointers.begin(), _pointers.end(), hovers));
}

// The pointer being handled is counted too, if its role is already set. An empty `widget` matches
// the pointers that hold nothing.
int EventSystem::CountHolding(Ref<SceneObject> Pointer::*role, const Ref<SceneObject>& widget) const {
    const auto holds = [&](const Pointer& pointer) { return pointer.*role == widget; };
    return static_cast<int>(std::count_if(_pointers.begin(), _pointers.end(), holds));
}

}  // namespace engine
