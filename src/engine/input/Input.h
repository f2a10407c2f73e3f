#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Service.h"
#include "engine/input/InputFeed.h"
#include "engine/input/LatchedButton.h"
#include "engine/input/Pad.h"
#include "engine/input/TouchScreen.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// The state of every device in this frame, latched at its start. Reach it as `Service<Input>()`.
/// Positions are in pixels from the bottom left of the screen.
class Input final : private InputFeed {
public:
    /// The finger that the mouse stands for on a touch device.
    static constexpr int MouseFingerId = 0;

    Input();

    /// Where devices, scripts and tests report.
    InputFeed& Feed() { return *this; }

    /// On a touch device the game shows its on-screen controls, and the left mouse button is a finger.
    bool IsTouchDevice() const { return _touchDevice; }
    void SetTouchDevice(bool touchDevice) { _touchDevice = touchDevice; }

    /// `input.Button(Key::Space).Pressed()`, `.Held()`, `.Released()`.
    const LatchedButton& Button(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    const LatchedButton& Button(MouseButton button) const { return _mouseButtons[static_cast<std::size_t>(button)]; }
    /// Any key, mouse button, finger, pad button, stick or trigger.
    bool AnyHeld() const;

    /// False until the mouse has been seen, and always on a touch device.
    bool HasMouse() const { return _hasMouse; }
    Vector2 MousePosition() const { return _mouse.Position; }
    Vector2 MouseTravel() const { return _mouse.Travel; }  ///< pixels since the last frame
    Vector2 MouseScroll() const { return _mouse.Scroll; }  ///< notches since the last frame

    /// In the order in which they began.
    const std::vector<Touch>& Touches() const { return _touchScreen.Touches(); }
    const Touch* FindTouch(int fingerId) const;

    /// The primary pointer is the left mouse button or the first finger, for code that needs only one.
    const LatchedButton& Pointer() const { return _pointer; }
    Vector2 PointerPosition() const { return _pointerPosition; }

    /// The direction of gravity in g (x to the right of the screen); zero without an accelerometer.
    Vector3 Tilt() const { return _tilt.value_or(Vector3{}); }
    /// Whether an accelerometer has reported, so that tilting can steer.
    bool HasTilt() const { return _tilt.has_value(); }

    const std::vector<Pad>& Pads() const { return _pads; }
    const Pad* FindPad(int padId) const;
    bool AnyPadHeld(PadButton button) const;
    bool AnyPadPressed(PadButton button) const;
    /// The value of the pad that is deflected most.
    float AnyPadAxis(PadAxis axis) const;

private:
    struct MouseMotion {
        Vector2 Position{};
        Vector2 Travel{};
        Vector2 Scroll{};
    };

    void SetKey(Key key, bool down) override;
    void MoveMouse(Vector2 position, Vector2 travel) override;
    void SetMouseButton(MouseButton button, bool down) override;
    void ScrollMouse(Vector2 notches) override;
    void SetFinger(int fingerId, Vector2 position) override;
    void LiftFinger(int fingerId) override;
    void SetTilt(Vector3 tilt) override;
    int ConnectPad(std::string_view name) override;
    void DisconnectPad(int padId) override;
    void SetPadButton(int padId, PadButton button, bool down) override;
    void SetPadAxis(int padId, PadAxis axis, float value) override;
    void ReleaseAll() override;

    Pad* FindConnectedPad(int padId);
    void Latch();
    void LatchPointer();

    Lifeline _lifeline;
    bool _touchDevice = false;
    std::array<LatchedButton, KeyCount> _keys{};

    bool _hasMouse = false;
    bool _mouseFingerDown = false;
    std::array<LatchedButton, MouseButtonCount> _mouseButtons{};
    MouseMotion _mouse;
    MouseMotion _reportedMouse;

    TouchScreen _touchScreen;
    LatchedButton _pointer;
    Vector2 _pointerPosition{};
    std::optional<int> _pointerFingerId;

    std::optional<Vector3> _tilt;
    std::optional<Vector3> _reportedTilt;

    std::vector<Pad> _pads;
    int _nextPadId = 0;
};

}  // namespace engine
