#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

/// The side of a line that its normal points to.
struct HalfPlane {
    Vector2 Point;
    Vector2 Normal;

    constexpr float Depth(Vector2 position) const { return Dot(position - Point, Normal); }
};

/// The part of a picture that is shown: convex pieces side by side, each what its half planes have in common.
/// Without pieces all of it is shown.
struct FillMask {
    std::vector<std::vector<HalfPlane>> Pieces;

    /// A slice of pie. `start` is in degrees clockwise from the top; a positive `sweep` goes on clockwise.
    static FillMask Sector(Vector2 centre, float start, float sweep);
};

}  // namespace engine
