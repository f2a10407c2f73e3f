/*
 * Wraps SDL's calls for the save folder, error dialogs and opening links, where an address must
 * pass a check before SDL sees it.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {

std::string UserDataFolder(const std::string& application) {
    // SDL allocates the path, so SDL_free must release it, also when the copy into the string
    // throws.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!path) throw std::runtime_error(std::string("there is no folder for saved games (") + SDL_GetError() + ")");
    return path.get();
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

bool IsOpenableAddress(std::string_view address) {
    const bool knownScheme =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    // As unsigned char, UTF-8 bytes from 0x80 up don't turn negative and pass for control
    // characters.
    return knownScheme && std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool OpenInBrowser(const std::string& address) {
    return IsOpenableAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
