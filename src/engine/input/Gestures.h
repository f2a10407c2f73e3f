#pragma once

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Service.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;
struct Touch;

/// One touch, followed from when it began. Positions are in pixels from the bottom left.
struct Finger {
    /// The id of the finger that the left mouse button stands for on a desktop.
    static constexpr int MouseId = -1;

    int Id = 0;
    Vector2 ScreenPosition;
    Vector2 StartPosition;
    float Age = 0;  ///< unscaled seconds

    bool IsOverInterface() const;
    Ray ScreenRay(const Camera& camera) const;
};

/// Tells of fingers going down, staying, lifting and tapping. Reach it as `Service<Gestures>()`.
class Gestures {
public:
    CallbackList<const Finger&> FingerDown;
    CallbackList<const Finger&> FingerUpdate;  ///< in every frame of a finger, its first and its last too
    CallbackList<const Finger&> FingerUp;
    CallbackList<const Finger&> FingerTap;  ///< before `FingerUp`, when the touch was short and stayed in place

    Gestures();

private:
    void Update();
    void Follow(const Touch& touch);

    Lifeline _lifeline;
    std::vector<Finger> _fingers;
};

}  // namespace engine
