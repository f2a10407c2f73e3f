/*
 * Turns the state of keys and pads into one navigation request per frame. ReadStep keeps the last
 * stick direction, the held direction and the time to the next repeat between calls, so a second
 * Read in a frame would shorten the repeat. Restart resets that state and notes the time from
 * which Read measures the settling.
 */
#include "engine/ui/NavigationKeys.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <utility>

namespace engine {

namespace {

constexpr float RepeatDelay = 0.4f;      // seconds
constexpr float RepeatInterval = 0.11f;  // seconds
constexpr float SettlingTime = 0.35f;    // seconds
constexpr float StickThreshold = 0.55f;

struct DirectionKeys {
    Vector2 Direction;
    Key Arrow;
    Key Letter;
    PadButton Cross;
};

constexpr DirectionKeys Directions[] = {{Vector2::Up, Key::Up, Key::W, PadButton::Up},
                                        {Vector2::Down, Key::Down, Key::S, PadButton::Down},
                                        {Vector2::Left, Key::Left, Key::A, PadButton::Left},
                                        {Vector2::Right, Key::Right, Key::D, PadButton::Right}};

bool IsPressed(const Input& input, const DirectionKeys& keys) {
    return input.Button(keys.Arrow).Pressed() || input.Button(keys.Letter).Pressed() || input.AnyPadPressed(keys.Cross);
}

bool IsHeld(const Input& input, const DirectionKeys& keys) {
    return input.Button(keys.Arrow).Held() || input.Button(keys.Letter).Held() || input.AnyPadHeld(keys.Cross);
}

// Snaps the stick to its stronger axis, or to y on a tie: (0.6, 0.3) has length 0.67, passes the
// threshold and gives (1, 0).
Vector2 StickDirection(const Input& input) {
    const Vector2 stick{input.AnyPadAxis(PadAxis::LeftX), input.AnyPadAxis(PadAxis::LeftY)};
    if (stick.Length() < StickThreshold) return {};
    return std::abs(stick.x) > std::abs(stick.y) ? Vector2{Sign(stick.x), 0} : Vector2{0, Sign(stick.y)};
}

}  // namespace

void NavigationKeys::Restart() {
    // A stick that is already tilted is recorded as seen, so ReadStep finds no change and makes no
    // step of it.
    _stick = StickDirection(Service<Input>());
    _held = {};
    _start = Time::RealNow();
}

NavigationRequest NavigationKeys::Read() {
    const Input& input = Service<Input>();
    const auto pressed = [&](Key key) { return input.Button(key).Pressed(); };
    const bool shifted = input.Button(Key::LeftShift).Held() || input.Button(Key::RightShift).Held();
    // By the real clock, since the others stand still under an advert.
    const bool settled = Time::RealNow() - _start >= SettlingTime;
    const bool isFirstFrame = Time::RealNow() == _start;

    NavigationRequest request{ReadStep()};
    if (pressed(Key::Tab)) request.Cycle = shifted ? -1 : 1;
    request.Submit = pressed(Key::Return) || pressed(Key::KeypadEnter) ||
                     (settled && (pressed(Key::Space) || input.AnyPadPressed(PadButton::A)));
    // The Escape that has just opened a screen must not also close it.
    request.Cancel = !isFirstFrame && (pressed(Key::Escape) || input.AnyPadPressed(PadButton::B));
    return request;
}

Vector2 NavigationKeys::ReadStep() {
    const Input& input = Service<Input>();
    const Vector2 stick = StickDirection(input);
    Vector2 begun = std::exchange(_stick, stick) != stick ? stick : Vector2::Zero;
    bool stillHeld = stick == _held;
    // Keys override the stick, and of several pressed in one frame the last in the table wins, so
    // Right beats Up.
    for (const DirectionKeys& keys : Directions) {
        if (IsPressed(input, keys)) begun = keys.Direction;
        stillHeld |= keys.Direction == _held && IsHeld(input, keys);
    }
    // A new direction steps at once. A released one ends the hold, and another key that is still
    // down does not take over.
    if (begun != Vector2::Zero || !stillHeld) {
        _untilRepeat = RepeatDelay;
        return _held = begun;
    }
    _untilRepeat -= Time::UnscaledDelta();
    if (_untilRepeat > 0) return {};
    // Steps come at about 0, 0.4, 0.51 and 0.62 seconds. A slow frame gives one step at most,
    // since the overshoot is dropped.
    _untilRepeat = RepeatInterval;
    return _held;
}

}  // namespace engine
