#pragma once

#include <optional>
#include <string>

namespace app {

/// Loads the start-up scene. With a scene name, start-up leads there instead of to the menu; a scene without a build
/// index, such as a sample, is no part of the game and opens at once.
void Launch(const std::string& scene);

struct ScreenSize {
    int Width = 1280;
    int Height = 720;

    /// Reads "WxH". None unless both are sizes that can be drawn.
    static std::optional<ScreenSize> Parse(const std::string& text);
};

}  // namespace app
