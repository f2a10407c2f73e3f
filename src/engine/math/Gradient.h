#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A colour stop.
struct GradientKey {
    float Time = 0;
    Color Value;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended along a line.
class Gradient {
public:
    std::vector<GradientKey> Keys;  ///< in order of time

    /// The input is clamped to the keys. A gradient without keys is white.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace engine
