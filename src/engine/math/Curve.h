#pragma once

#include <vector>

namespace engine {

/// A point of a curve. An infinite slope holds the earlier value until the next key.
struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;   ///< value per time, arriving
    float OutSlope = 0;  ///< value per time, leaving

    bool operator==(const CurveKey&) const = default;
};

/// A function of one variable made of cubic Hermite pieces.
class Curve {
public:
    std::vector<CurveKey> Keys;  ///< in order of time

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);

    /// The input is clamped to the keys, the output is not. A curve without keys gives 0.
    float Evaluate(float time) const;

    /// Inserts the key in order, replacing one at the same time.
    void AddKey(CurveKey key);
    /// Sets the slopes so that straight lines join the keys.
    void MakeLinear();
    /// Sets the slopes so that the curve has no corners and never overshoots a key.
    void MakeSmooth();

    bool operator==(const Curve&) const = default;
};

}  // namespace engine
