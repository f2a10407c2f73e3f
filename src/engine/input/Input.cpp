/*
 * Gathers what devices report between frames and shows it as one steady state per frame. Reports
 * go to waiting state: the button queues, _reportedMouse, _reportedTilt, the strokes of
 * _touchScreen and the pads' reported axes. Latch, run in the Input phase, brings them into what
 * the getters read, and derives the primary pointer once touches and mouse are latched.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Phase.h"

namespace engine {

Input::Input() {
    OnPhase(Phase::Input).Add({_lifeline, [this] { Latch(); }});
}

bool Input::AnyHeld() const {
    const auto any = [](const auto& items, auto test) { return std::any_of(items.begin(), items.end(), test); };
    const auto held = [](const LatchedButton& button) { return button.Held(); };
    return any(_keys, held) || any(_mouseButtons, held) ||
           any(Touches(), [](const Touch& touch) { return touch.IsDown(); }) ||
           any(_pads, [](const Pad& pad) { return pad.AnyHeld(); });
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& touch : Touches()) {
        if (touch.FingerId == fingerId) return &touch;
    }
    return nullptr;
}

// The result is good until a pad connects or Latch drops one, as either may move the elements of
// _pads.
const Pad* Input::FindPad(int padId) const {
    for (const Pad& pad : _pads) {
        if (pad.Id() == padId) return &pad;
    }
    return nullptr;
}

bool Input::AnyPadHeld(PadButton button) const {
    return std::any_of(_pads.begin(), _pads.end(), [&](const Pad& pad) { return pad.Button(button).Held(); });
}

bool Input::AnyPadPressed(PadButton button) const {
    return std::any_of(_pads.begin(), _pads.end(), [&](const Pad& pad) { return pad.Button(button).Pressed(); });
}

float Input::AnyPadAxis(PadAxis axis) const {
    float strongest = 0;
    for (const Pad& pad : _pads) {
        // Compares sizes but keeps the sign: of 0.5 and -0.8, the result is -0.8. On a tie the
        // earlier pad wins.
        if (std::abs(pad.Axis(axis)) > std::abs(strongest)) strongest = pad.Axis(axis);
    }
    return strongest;
}

void Input::Latch() {
    for (LatchedButton& key : _keys) key.Latch();
    for (LatchedButton& button : _mouseButtons) button.Latch();
    // The position carries over, while travel and scroll restart at zero: moves of 3 and 4 pixels
    // between two frames show once, as 7.
    _mouse = std::exchange(_reportedMouse, {.Position = _reportedMouse.Position});
    _tilt = _reportedTilt;
    _touchScreen.Latch();
    LatchPointer();
    for (Pad& pad : _pads) pad.Latch();
    std::erase_if(_pads, [](const Pad& pad) { return !pad.IsConnected() && pad.HasNothingToShow(); });
}

void Input::LatchPointer() {
    for (const Touch& touch : Touches()) {
        // Only a touch that begins can take the lead, so a second finger already down does not
        // inherit the pointer when the first lifts.
        if (!_pointerFingerId && touch.Phase == TouchPhase::Began) _pointerFingerId = touch.FingerId;
    }
    const LatchedButton& mouseButton = Button(MouseButton::Left);
    if (_pointerFingerId) {
        // FindTouch cannot give null here: TouchScreen lists a finger in every frame until its
        // touch ends, and the id is reset in that frame.
        const Touch& touch = *FindTouch(*_pointerFingerId);
        _pointerPosition = touch.Position;
        _pointer.Report(touch.IsDown());
        if (!touch.IsDown()) _pointerFingerId.reset();
    } else {
        // Without a mouse the position stays where the last finger left it.
        if (_hasMouse) _pointerPosition = _mouse.Position;
        _pointer.Report(mouseButton.Held());
    }
    _pointer.Latch();
}

void Input::SetKey(Key key, bool down) {
    if (key != Key::None) _keys.at(static_cast<std::size_t>(key)).Report(down);
}

void Input::MoveMouse(Vector2 position, Vector2 travel) {
    _reportedMouse.Position = position;
    if (_touchDevice) {
        // Until the button goes down there is no finger to move; the position stored above is
        // where it will land.
        if (_mouseFingerDown) SetFinger(MouseFingerId, position);
        return;
    }
    _hasMouse = true;
    _reportedMouse.Travel += travel;
}

void Input::SetMouseButton(MouseButton button, bool down) {
    if (!_touchDevice) {
        _hasMouse = true;
        _mouseButtons[static_cast<std::size_t>(button)].Report(down);
    } else if (button == MouseButton::Left) {
        _mouseFingerDown = down;
        down ? SetFinger(MouseFingerId, _reportedMouse.Position) : LiftFinger(MouseFingerId);
    }
}

void Input::ScrollMouse(Vector2 notches) {
    _reportedMouse.Scroll += notches;
}

void Input::SetFinger(int fingerId, Vector2 position) {
    _touchScreen.ReportDown(fingerId, position);
}

void Input::LiftFinger(int fingerId) {
    _touchScreen.ReportUp(fingerId);
}

void Input::SetTilt(Vector3 tilt) {
    _reportedTilt = tilt;
}

int Input::ConnectPad(std::string_view name) {
    return _pads.emplace_back(_nextPadId++, std::string(name)).Id();
}

void Input::DisconnectPad(int padId) {
    if (Pad* pad = FindConnectedPad(padId)) {
        pad->ReleaseAll();
        // From here on the pad takes no more reports, since FindConnectedPad passes over it.
        pad->_connected = false;
    }
}

void Input::SetPadButton(int padId, PadButton button, bool down) {
    if (Pad* pad = FindConnectedPad(padId)) pad->ReportButton(button, down);
}

void Input::SetPadAxis(int padId, PadAxis axis, float value) {
    if (Pad* pad = FindConnectedPad(padId)) pad->ReportAxis(axis, value);
}

void Input::ReleaseAll() {
    for (LatchedButton& key : _keys) key.Report(false);
    for (LatchedButton& button : _mouseButtons) button.Report(false);
    for (Pad& pad : _pads) pad.ReleaseAll();
    _touchScreen.CancelAll();
    // Otherwise the next mouse move would put a new finger down in place of the cancelled one.
    _mouseFingerDown = false;
}

Pad* Input::FindConnectedPad(int padId) {
    for (Pad& pad : _pads) {
        if (pad.Id() == padId && pad.IsConnected()) return &pad;
    }
    return nullptr;
}

}  // namespace engine
