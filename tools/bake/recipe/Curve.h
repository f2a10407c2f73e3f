#pragma once

#include <vector>

#include "bake/recipe/Value.h"

namespace bake {

/// A smooth function through `[[x, y], ...]` that never overshoots its points, or a single number for a constant.
class Curve {
public:
    explicit Curve(const Value& points);
    Curve(const Value& points, float fallback);

    /// Level beyond the first and the last point.
    float operator()(float x) const;

private:
    struct Key {
        float X = 0;
        float Y = 0;
        float Slope = 0;
    };

    void FitSlopes();

    std::vector<Key> _keys;
};

}  // namespace bake
