#include "engine/input/Controls.h"

#include <SDL_keyboard.h>

#include <string>

namespace engine {

static_assert(static_cast<int>(Key::Backslash) == SDL_SCANCODE_BACKSLASH);
static_assert(static_cast<int>(Key::KeypadPeriod) == SDL_SCANCODE_KP_PERIOD);
static_assert(static_cast<int>(Key::RightGui) == SDL_SCANCODE_RGUI);

// Both look-ups read a constant table, so they work without SDL having been started.

std::optional<Key> KeyFromName(std::string_view name) {
    const int code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN || code >= KeyCount) return std::nullopt;
    return static_cast<Key>(code);
}

std::string_view KeyName(Key key) {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

}  // namespace engine
