#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

std::string TakeFolder(char* path, const std::string& what) {
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned) throw std::runtime_error("cannot find " + what + " (" + SDL_GetError() + ")");
    return path;
}

}  // namespace

std::string UserDataFolder(const std::string& application) {
    return TakeFolder(SDL_GetPrefPath("", application.c_str()), "a folder for saved games");
}

std::string ProgramFolder() {
    return TakeFolder(SDL_GetBasePath(), "the program's folder");
}

bool IsOpenableAddress(std::string_view address) {
    const bool knownScheme =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    return knownScheme && std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool OpenInBrowser(const std::string& address) {
    return IsOpenableAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
