#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Every touch is seen as `Began` for a frame, and later as `Ended` or `Cancelled` for one.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};  ///< pixels from the bottom left
    Vector2 Delta{};     ///< pixels moved since the last frame

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Cancelled; }
};

}  // namespace engine
