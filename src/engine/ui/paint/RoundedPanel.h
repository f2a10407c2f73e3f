#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Trim.h"

namespace engine {

class Painter;

/// A rectangle with round corners, built from triangles to suit the pixels that it lands on.
struct RoundedPanel {
    Rect Area;
    float Radius = 0;     ///< anything from half the shorter side up gives a pill or a disc
    float Thickness = 0;  ///< of a hollow band along the edge; 0 is solid
    Color TopColor;
    Color BottomColor;
    Trim Edge;
    float ShadowBlur = 0;  ///< how far the shadow fades to either side of its edge

    void Paint(Painter& painter) const;
};

}  // namespace engine
