#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// What the keyboard and the pads ask of the interface in one frame.
struct NavigationRequest {
    Vector2 Step;   ///< along one axis, or zero
    int Cycle = 0;  ///< 1 for the next control, -1 for the one before
    bool Submit = false;
    bool Cancel = false;

    bool IsEmpty() const { return Step == Vector2::Zero && Cycle == 0 && !Submit && !Cancel; }
};

/// Reads the arrows, WASD, Tab, Return, Space and Escape, and a pad's cross, left stick, A and B.
/// A direction that is held repeats.
class NavigationKeys {
public:
    /// For a new screen, which the player may have reached while driving: a direction counts only once it is pressed
    /// anew, and for a moment the confirm keys that also drive do not count.
    void Restart();

    /// Once a frame.
    NavigationRequest Read();

private:
    Vector2 ReadStep();

    Vector2 _held;           ///< the direction that repeats
    Vector2 _stick;          ///< where the stick pointed last
    float _untilRepeat = 0;  ///< seconds
    double _start = 0;       ///< the real time of the last restart
};

}  // namespace engine
