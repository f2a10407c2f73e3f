#include "app/Launch.h"

#include <charconv>

#include "engine/scene/Scenes.h"

namespace app {

void Launch(const std::string& scene) {
    using engine::Scenes;
    constexpr int StartupIndex = 0;

    if (!scene.empty() && Scenes::IndexOf(scene) <= StartupIndex) {
        Scenes::Load(scene);
        return;
    }
    Scenes::Load(StartupIndex);
    if (!scene.empty()) Scenes::RedirectNextLoad(scene);
}

std::optional<ScreenSize> ScreenSize::Parse(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;

    ScreenSize size{0, 0};
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.Width).ptr;
    if (*cross != 'x' || std::from_chars(cross + 1, end, size.Height).ptr != end) return std::nullopt;
    const auto drawable = [](int length) { return length >= Smallest && length <= Largest; };
    return drawable(size.Width) && drawable(size.Height) ? std::optional(size) : std::nullopt;
}

}  // namespace app
