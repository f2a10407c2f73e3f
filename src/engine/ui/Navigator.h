#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/NavigationKeys.h"

#include <vector>

namespace engine {

class FocusScope;
class Painter;
class Selectable;
struct ShownWidget;

/// Moves the focus among the controls of the topmost `FocusScope`. Reach it as `Service<Navigator>()`.
class Navigator {
public:
    /// Whether a menu or dialog has the keys, so that Escape and the like are not the game's.
    bool HasScope() const;

    /// The control that the confirm key would press.
    Ref<Selectable> Selected() const;
    /// Chooses it within its own scope.
    void Select(Selectable& control);

    /// The selected control while its ring is shown: from the first key on, until a pointer is pressed.
    Ref<Selectable> Ringed() const;
    void HideRing() { _ringShown = false; }
    static void PaintRing(Painter& painter, const ShownWidget& widget);

    /// The event system calls it once a frame.
    void Update();

private:
    friend class FocusScope;

    struct Stop;

    /// The controls that can have the focus, in drawing order.
    std::vector<Stop> Stops() const;
    const Stop* Current(const std::vector<Stop>& stops) const;
    void Navigate(const NavigationRequest& request);
    static const Stop* Neighbour(const std::vector<Stop>& stops, const Stop& from, Vector2 direction,
                                 const Ref<Selectable>& back);
    void MoveTo(Selectable& control);

    /// The last move by a direction key, so that the opposite key goes back.
    struct Step {
        Ref<Selectable> From;
        Ref<Selectable> To;
        Vector2 Direction;
    };

    NavigationKeys _keys;
    Step _lastStep;
    Ref<FocusScope> _scope;
    int _enabledScopes = 0;
    bool _ringShown = false;
};

}  // namespace engine
