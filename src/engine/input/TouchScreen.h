#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace engine {

/// Turns finger reports into the touches of each frame.
class TouchScreen {
public:
    /// In the order in which they began.
    const std::vector<Touch>& Touches() const { return _touches; }

    void ReportDown(int fingerId, Vector2 position);
    void ReportUp(int fingerId);
    void CancelAll();
    void Latch();

private:
    /// One stay of a finger on the screen.
    struct Stroke {
        int FingerId = 0;
        Vector2 Shown{};                         ///< where the last frame saw it; at first, where it began
        Vector2 Latest{};                        ///< where the device last saw it
        TouchPhase Outcome = TouchPhase::Moved;  ///< `Ended` or `Cancelled` once the finger is gone
        bool BeginningShown = false;
    };

    Stroke* FindOpenStroke(int fingerId);
    static Touch Advance(Stroke& stroke);

    std::vector<Stroke> _strokes;
    std::vector<Touch> _touches;
};

}  // namespace engine
