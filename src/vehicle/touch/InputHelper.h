#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Rudvane {

/// What the on-screen controls ask of the devices.
class InputHelper {
public:
    static constexpr bool InputSupportSplitScreen = false;

    /// In g; zero without an accelerometer.
    static engine::Vector3 GetAccelerometerData();
    /// The finger nearest to `pos`, or zero without one. On a desktop it is the mouse.
    static engine::Vector2 GetNearestTouchPosition(engine::Vector2 pos);
    static bool EscapeWasPresed();

    // The accelerometer is always on.
    static void EnableAccelerometer() {}
    static void DisableAccelerometer() {}

    /// Pads are reached through the mapped input, so none is listed here.
    static int GetGamepadNames(std::vector<std::string>& names);
};

}  // namespace Rudvane
