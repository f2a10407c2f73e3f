#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How well a player can get at a widget, from worst to best.
enum class Reach { Hidden, OffScreen, Covered, Reachable };

struct SightedWidget {
    Reach State = Reach::Hidden;
    Vector2 Centre;         ///< pixels
    std::string CoveredBy;  ///< the name of the widget in the way
};

/// What a player sees of the interface, for scripts and tests that act as one. It needs no window.
class Sight {
public:
    /// The texts that are on screen, not faded out and not behind anything opaque, without their tags.
    static std::vector<std::string> Texts();

    /// The best placed of the widgets with this name.
    static SightedWidget FindByName(std::string_view name);
    /// The best placed of the texts that contain this one; an exact match is preferred.
    static SightedWidget FindByText(std::string_view text);
};

}  // namespace engine
