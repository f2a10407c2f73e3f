#pragma once

#include "engine/input/Controls.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {

/// The one way into the input system, for real devices, scripts and tests alike. What is reported becomes visible at
/// the start of the next frame. Positions are in pixels from the bottom left of the screen.
class InputFeed {
public:
    virtual void SetKey(Key key, bool down) = 0;

    /// `travel` is the way the mouse went, which differs from the change of position while the cursor is locked.
    virtual void MoveMouse(Vector2 position, Vector2 travel) = 0;
    virtual void SetMouseButton(MouseButton button, bool down) = 0;
    /// In notches; y is positive away from the user.
    virtual void ScrollMouse(Vector2 notches) = 0;

    /// Puts a finger down, or moves it when it is down already.
    virtual void SetFinger(int fingerId, Vector2 position) = 0;
    virtual void LiftFinger(int fingerId) = 0;

    /// The direction of gravity in g: x to the right of the screen, y to its top, z out of it.
    virtual void SetTilt(Vector3 tilt) = 0;

    /// Returns the new pad's id, which is never used again.
    virtual int ConnectPad(std::string_view name) = 0;
    virtual void DisconnectPad(int padId) = 0;
    virtual void SetPadButton(int padId, PadButton button, bool down) = 0;
    virtual void SetPadAxis(int padId, PadAxis axis, float value) = 0;

    /// Lets go of every key, button, stick and finger, as when the window loses the focus.
    virtual void ReleaseAll() = 0;

protected:
    ~InputFeed() = default;
};

}  // namespace engine
