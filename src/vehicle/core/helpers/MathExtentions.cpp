/*
 * Wraps numbers into ranges, packs a signed share into a byte and moves a point after a target.
 */
#include "vehicle/core/helpers/MathExtentions.h"

using engine::Vector3;

int MathExtentions::Repeat(int value, int minValue, int maxValue) {
    // Counted in 64 bits, since the length of the full int range does not fit an int.
    const std::int64_t length = std::int64_t{maxValue} - minValue + 1;
    if (length <= 0) return minValue;
    // The remainder takes the sign of the dividend: -1 in 0..3 gives -1, then -1 + 4 = 3.
    const std::int64_t offset = (std::int64_t{value} - minValue) % length;
    return static_cast<int>(minValue + (offset < 0 ? offset + length : offset));
}

float MathExtentions::Repeat(float value, float minValue, float maxValue) {
    const double length = double{maxValue} - minValue;
    if (!(length > 0) || !std::isfinite(value)) return minValue;
    const double offset = std::fmod(double{value} - minValue, length);
    const auto wrapped = static_cast<float>(minValue + (offset < 0 ? offset + length : offset));
    return wrapped < maxValue ? wrapped : minValue;  // rounding can reach the excluded end
}

std::uint8_t MathExtentions::ToByte01(float value) {
    // 1 comes to 256 and is cut to 255, so it unpacks as 127/128.
    return static_cast<std::uint8_t>(engine::Clamp(engine::FloorToInt(value * 128 + 128), 0, 255));
}

Vector3 VectorExtentions::SuperSmoothLerp(Vector3 currentPos, Vector3 targetOldPos, Vector3 targetCurrentPos,
                                          float time, float speed) {
    const float span = speed * time;
    if (span == 0) return currentPos;
    // The distance by which a settled follower trails a steadily moving target; any other gap
    // decays by exp(-span).
    const Vector3 lag = (targetCurrentPos - targetOldPos) / span;
    return targetCurrentPos - lag + (currentPos - targetOldPos + lag) * std::exp(-span);
}
