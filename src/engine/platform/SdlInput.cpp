/*
 * Translates SDL events into calls on the input feed. `Handle` sorts events by type to a method
 * for each kind of device, and these convert SDL's units and its downward y axis to pixels counted
 * from the bottom left. Two lists tie SDL's ids for pads and fingers to the ids the feed knows
 * them by, from the event that adds one to the event that removes it. Positions are scaled by the
 * sizes last given to `SetWindowSize`.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float StickDeadZone = 0.15f;
constexpr float TriggerDeadZone = 0.04f;

// `HandlePad` casts SDL's button and axis numbers straight to these enums, so their numbering must
// match; checking a late member of each catches an entry added or lost before it.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

/// Cuts out the play around the rest position and stretches what is left over the whole range.
float PadAxisValue(PadAxis axis, Sint16 raw) {
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    const float deadZone = trigger ? TriggerDeadZone : StickDeadZone;
    const float value = static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX;
    // A stick at raw 16384 is at 0.5, and (0.5 - 0.15) / 0.85 gives 0.41, so the value grows from
    // 0 at the edge of the dead zone without a jump. The clamp also holds raw -32768, which
    // divides to slightly past -1.
    const float amount = std::clamp((std::abs(value) - deadZone) / (1 - deadZone), 0.0f, 1.0f);
    // SDL's stick y grows downwards, so its sign is turned: a stick pushed up is negative in SDL
    // and positive here.
    return (value < 0) != pointsDown ? -amount : amount;
}

/// The sensor measures the force that holds the device up, in the axes of its portrait pose.
Vector3 TiltFromSensor(const float* force) {
    // At rest the force points up, so dividing by minus g gives the direction of gravity in units
    // of g: lying on its back, a device reads about 9.8 on z, which becomes -1.
    const Vector3 gravity = Vector3{force[0], force[1], force[2]} / -SDL_STANDARD_GRAVITY;
    // The sensor's axes stay with the device while the picture turns, so x and y are swapped or
    // negated to follow the picture. z points out of the screen in every pose and stays as it is.
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE: return {-gravity.y, gravity.x, gravity.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {gravity.y, -gravity.x, gravity.z};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-gravity.x, -gravity.y, gravity.z};
        default: return gravity;
    }
}

}  // namespace

SdlInput::SdlInput(InputFeed& feed) : _feed(feed) {
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // Either may be missing; the game is playable without them. Pads already plugged in arrive as events.
    for (const Uint32 subsystem : {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR}) {
        // Notes only what did start, so that the destructor quits exactly those subsystems.
        if (SDL_InitSubSystem(subsystem) == 0) _startedSubsystems |= subsystem;
    }
    OpenAccelerometer();
}

SdlInput::~SdlInput() {
    // Devices are looked up by instance id and closed while their subsystems still run; quitting
    // those has to come last.
    for (const OpenPad& pad : _pads) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad.DeviceId));
    if (_accelerometerId >= 0) SDL_SensorClose(SDL_SensorFromInstanceID(_accelerometerId));
    SDL_QuitSubSystem(_startedSubsystems);
}

void SdlInput::SetWindowSize(Vector2 points, Vector2 pixels) {
    _pixels = pixels;
    // A window 800 points and 1600 pixels wide gives 2 pixels per point. The lower limit of 1
    // point avoids a division by zero.
    _pixelsPerPoint = {pixels.x / std::max(points.x, 1.0f), pixels.y / std::max(points.y, 1.0f)};
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_CONTROLLERDEVICEADDED: return AddPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: return HandlePad(event);
        case SDL_SENSORUPDATE: return HandleAccelerometer(event);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            [[fallthrough]];
        // Without the focus, releases may never be reported here, so everything held is let go at
        // once. Emptying the list also makes a finger still on the glass count for nothing until
        // it touches down again.
        case SDL_APP_WILLENTERBACKGROUND: _fingers.clear(); return _feed.ReleaseAll();
        default: return;
    }
}

void SdlInput::HandleKey(const SDL_Event& event) {
    // A phone's back button does what Escape does on a keyboard.
    const SDL_Scancode reported = event.key.keysym.scancode;
    const int code = reported == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : reported;
    // SDL has more scancodes than `Key` has entries; those past the end are dropped before the
    // cast.
    if (code < KeyCount) _feed.SetKey(static_cast<Key>(code), event.type == SDL_KEYDOWN);
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) return _feed.ScrollMouse({event.wheel.preciseX, event.wheel.preciseY});
    if (event.type == SDL_MOUSEMOTION) {
        // Travel comes from SDL's relative motion and not from the difference of two positions,
        // because a locked cursor stays in place while the mouse still moves.
        const Vector2 travel{static_cast<float>(event.motion.xrel) * _pixelsPerPoint.x,
                             static_cast<float>(-event.motion.yrel) * _pixelsPerPoint.y};
        return _feed.MoveMouse(ToPixels(event.motion.x, event.motion.y), travel);
    }
    // The position goes first, so that the press or release counts where the cursor was at that
    // moment; no travel is added for it.
    _feed.MoveMouse(ToPixels(event.button.x, event.button.y), {});
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) _feed.SetMouseButton(MouseButton::Left, down);
    if (event.button.button == SDL_BUTTON_RIGHT) _feed.SetMouseButton(MouseButton::Right, down);
    if (event.button.button == SDL_BUTTON_MIDDLE) _feed.SetMouseButton(MouseButton::Middle, down);
}

void SdlInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::find_if(_fingers.begin(), _fingers.end(), [&](const OpenFinger& open) {
        return open.ScreenId == touch.touchId && open.DeviceId == touch.fingerId;
    });
    if (finger == _fingers.end()) {
        // A motion or lift of an unlisted finger, such as one dropped when the focus was lost,
        // must not start a new touch.
        if (event.type != SDL_FINGERDOWN) return;
        finger = _fingers.insert(_fingers.end(), {touch.touchId, touch.fingerId, FreeFingerId()});
    }
    // SDL gives touches as shares of the window from the top left: (0.25, 0.1) on 1000 by 500
    // pixels becomes (250, 450). The last position is set before a lift, so the finger leaves from
    // where it really was.
    _feed.SetFinger(finger->FingerId, {touch.x * _pixels.x, (1 - touch.y) * _pixels.y});
    if (event.type == SDL_FINGERUP) {
        _feed.LiftFinger(finger->FingerId);
        _fingers.erase(finger);
    }
}

void SdlInput::HandlePad(const SDL_Event& event) {
    // The id sits in a different member of the event union for each type, so the type decides
    // which one may be read.
    const SDL_JoystickID deviceId = event.type == SDL_CONTROLLERDEVICEREMOVED ? event.cdevice.which
                                    : event.type == SDL_CONTROLLERAXISMOTION  ? event.caxis.which
                                                                              : event.cbutton.which;
    const auto pad =
        std::find_if(_pads.begin(), _pads.end(), [&](const OpenPad& open) { return open.DeviceId == deviceId; });
    // Events can still name a pad that is not open here.
    if (pad == _pads.end()) return;

    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // `pad` is used for the feed before `erase` makes it invalid.
        _feed.DisconnectPad(pad->PadId);
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(deviceId));
        _pads.erase(pad);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        const auto axis = static_cast<PadAxis>(event.caxis.axis);
        if (event.caxis.axis < PadAxisCount) _feed.SetPadAxis(pad->PadId, axis, PadAxisValue(axis, event.caxis.value));
    } else if (event.cbutton.button < PadButtonCount) {
        _feed.SetPadButton(pad->PadId, static_cast<PadButton>(event.cbutton.button),
                           event.type == SDL_CONTROLLERBUTTONDOWN);
    }
}

void SdlInput::HandleAccelerometer(const SDL_Event& event) {
    if (event.sensor.which == _accelerometerId) _feed.SetTilt(TiltFromSensor(event.sensor.data));
}

void SdlInput::OpenAccelerometer() {
    // Takes the first accelerometer that opens; one that fails leaves the id at -1, and the search
    // goes on.
    for (int index = 0; index < SDL_NumSensors() && _accelerometerId < 0; ++index) {
        if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(index)) _accelerometerId = SDL_SensorGetInstanceID(sensor);
    }
}

void SdlInput::AddPad(int deviceIndex) {
    // An added event carries a device index, unlike the other pad events, which carry the instance
    // id. The index can shift as devices come and go, so the list keeps the instance id.
    const SDL_JoystickID deviceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL may announce a pad again that is already open; a second entry would connect it to the
    // feed twice.
    if (std::any_of(_pads.begin(), _pads.end(), [&](const OpenPad& open) { return open.DeviceId == deviceId; })) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        const char* name = SDL_GameControllerName(controller);
        _pads.push_back({deviceId, _feed.ConnectPad(name ? name : "Pad")});
    }
}

int SdlInput::FreeFingerId() const {
    // Finds the lowest id not in use, so ids stay small and are used again: with fingers 0 and 2
    // down, the next one gets 1.
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const OpenFinger& open) { return open.FingerId == id; })) {
        ++id;
    }
    return id;
}

Vector2 SdlInput::ToPixels(int x, int y) const {
    // With 2 pixels per point and a height of 1200 pixels, a y of 100 points from the top becomes
    // 1200 - 200 = 1000 from the bottom.
    return {static_cast<float>(x) * _pixelsPerPoint.x, _pixels.y - static_cast<float>(y) * _pixelsPerPoint.y};
}

}  // namespace engine
