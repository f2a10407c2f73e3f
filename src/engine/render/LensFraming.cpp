#include "engine/render/LensFraming.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace engine {

namespace {

constexpr float EdgeRoom = 0.02f;  // of the viewport's height, kept free above and below the target

}  // namespace

LensFraming::Lens LensFraming::For(float least, float most, float lowest, float highest) const {
    if (Strip.width <= 0 || most <= least) return {};
    Lens lens;
    float zoom = Fill * Strip.width / (most - least);
    // The picture takes in more round its middle, which the target's top and bottom come towards.
    const float reach = std::max(0.5f - lowest, highest - 0.5f);
    if (reach > 0.5f - EdgeRoom) zoom = std::min(zoom, (0.5f - EdgeRoom) / reach);
    lens.Zoom = Clamp(zoom, SmallestZoom, 1);
    const float width = (most - least) * lens.Zoom;
    // A strip on the right has the panel on its left, which the target keeps to where it is too wide.
    const bool right = Strip.x + Strip.width / 2 >= 0.5f;
    const float offset = width <= Strip.width ? Strip.width / 2 : width / 2;
    const float middle = right ? Strip.x + offset : Strip.Max().x - offset;
    lens.Shift = Clamp(middle - 0.5f - lens.Zoom * ((least + most) / 2 - 0.5f), -LargestShift, LargestShift);
    return lens;
}

float LensFraming::FittingDistance(float radius, float halfSlope, float aspect) const {
    if (Strip.width <= 0 || radius <= 0) return 0;
    // The ball's half-width seen from its middle's distance, as a slope, that takes up the room left at that zoom.
    const float room = std::min(Fill * Strip.width * aspect, 1 - 2 * EdgeRoom);
    const float slope = halfSlope / SmallestZoom * room;
    return radius * std::sqrt(1 + 1 / (slope * slope));
}

}  // namespace engine
