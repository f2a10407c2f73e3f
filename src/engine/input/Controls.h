#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A key by its place on a US keyboard. The values are USB HID usage ids, as the platform reports them.
enum class Key : std::uint8_t {
    // clang-format off
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    NumLock, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0, KeypadPeriod,
    LeftCtrl = 224, LeftShift, LeftAlt, LeftGui, RightCtrl, RightShift, RightAlt, RightGui,
    // clang-format on
};
inline constexpr int KeyCount = static_cast<int>(Key::RightGui) + 1;

enum class MouseButton : std::uint8_t { Left, Right, Middle };
inline constexpr int MouseButtonCount = 3;

/// A pad button by its place: A is the bottom face button, Y the top one.
enum class PadButton : std::uint8_t {
    // clang-format off
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right
    // clang-format on
};
inline constexpr int PadButtonCount = 15;

/// Sticks run from -1 to 1, positive to the right and up; triggers from 0 to 1.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int PadAxisCount = 6;

/// The key with this SDL name ("Up", "W", "Left Shift", "Keypad 8"), in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
