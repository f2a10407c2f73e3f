#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Affine2.h"

#include <optional>

namespace engine {

/// What a widget inherits from the widgets around it.
struct PaintState {
    Affine2 ToPixels;
    float RestScale = 1;  ///< pixels per unit of a widget that is not scaled itself
    Color Tint;           ///< multiplies every colour
    float Saturation = 1;
    std::optional<Rect> Clip;  ///< pixels
};

}  // namespace engine
