#pragma once

#include <vector>

namespace engine {

/// A value along a road: straight pieces between corners, each corner cut by a parabola, as road builders do it.
/// Away from the corners the value is exactly that of the pieces, so rounding never adds up to an error.
class RoundedProfile {
public:
    /// Corners come in order of distance. `reach` is how far the rounding runs to each side; 0 leaves it sharp.
    void AddCorner(float distance, float value, float reach);

    float Value(float distance) const;
    float Slope(float distance) const;

private:
    struct Corner {
        float Distance = 0;
        float Value = 0;
        float Reach = 0;
        float SlopeAfter = 0;
    };

    const Corner& CornerBefore(float distance) const;

    std::vector<Corner> _corners;
};

}  // namespace engine
