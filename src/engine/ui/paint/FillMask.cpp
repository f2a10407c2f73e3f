/*
 * Builds a slice of pie from two wedges, each the overlap of two half planes through the centre.
 */
#include "engine/ui/paint/FillMask.h"

namespace engine {

namespace {

Vector2 ClockDirection(float degrees) {
    return {std::sin(degrees * Deg2Rad), std::cos(degrees * Deg2Rad)};
}

}  // namespace

FillMask FillMask::Sector(Vector2 centre, float start, float sweep) {
    // A negative sweep is turned round: a start of 90 and a sweep of -60 cover 30 to 90.
    const float from = std::fmin(start, start + sweep);
    const float to = std::fmax(start, start + sweep);
    const auto wedge = [&](float first, float last) {
        // Both normals point into the wedge: from 0 to 90 degrees they face right and up.
        return std::vector<HalfPlane>{{centre, ClockDirection(first + 90)}, {centre, ClockDirection(last - 90)}};
    };
    // Either half spans at most 180 degrees, and so is convex.
    const float middle = (from + to) / 2;
    return {{wedge(from, middle), wedge(middle, to)}};
}

}  // namespace engine
