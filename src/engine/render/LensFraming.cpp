#include "engine/render/LensFraming.h"

#include "engine/math/Scalar.h"

namespace engine {

LensFraming::Lens LensFraming::For(float least, float most) const {
    if (Strip.width <= 0 || most <= least) return {};
    Lens lens;
    lens.Zoom = Clamp(Fill * Strip.width / (most - least), SmallestZoom, 1);
    const float width = (most - least) * lens.Zoom;
    // A strip on the right has the panel on its left, which the target keeps to where it is too wide.
    const bool right = Strip.x + Strip.width / 2 >= 0.5f;
    const float offset = width <= Strip.width ? Strip.width / 2 : width / 2;
    const float middle = right ? Strip.x + offset : Strip.Max().x - offset;
    lens.Shift = Clamp(middle - 0.5f - lens.Zoom * ((least + most) / 2 - 0.5f), -LargestShift, LargestShift);
    return lens;
}

}  // namespace engine
