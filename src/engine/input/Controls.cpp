#include "engine/input/Controls.h"

#include <SDL_keyboard.h>

#include <string>

namespace engine {

static_assert(static_cast<int>(Key::Backslash) == SDL_SCANCODE_BACKSLASH);
static_assert(static_cast<int>(Key::KeypadPeriod) == SDL_SCANCODE_KP_PERIOD);
static_assert(static_cast<int>(Key::RightGui) == SDL_SCANCODE_RGUI);

// The look-up reads a constant table, so it works without SDL having been started.

std::optional<Key> KeyFromName(std::string_view name) {
    const int code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN || code >= KeyCount) return std::nullopt;
    return static_cast<Key>(code);
}

}  // namespace engine
