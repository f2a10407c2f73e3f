#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Rudvane::C {
inline constexpr float MPHMult = 2.2369363f;  ///< m/s to miles per hour
inline constexpr float KPHMult = 3.6f;        ///< m/s to kilometres per hour
}  // namespace Rudvane::C

namespace MathExtentions {

/// Wraps into the range, both ends included. An empty range gives `minValue`.
int Repeat(int value, int minValue, int maxValue);
/// Wraps into the range, its upper end excluded. An empty range or a value that is not finite gives `minValue`.
float Repeat(float value, float minValue, float maxValue);

inline float Abs(float value) {
    return std::abs(value);
}
inline int Abs(int value) {
    return std::abs(value);
}
constexpr float Clamp(float value, float minValue = 0, float maxValue = 1) {
    return engine::Clamp(value, minValue, maxValue);
}
inline float AbsClamp(float value, float minValue = 0, float maxValue = 1) {
    return Clamp(Abs(value), minValue, maxValue);
}

/// Halves round to even.
inline int ToInt(float value) {
    return engine::RoundToInt(value);
}

/// Packs -1..1 into a byte, with 0 at 128.
std::uint8_t ToByte01(float value);
constexpr float ToFloat01(std::uint8_t value) {
    return static_cast<float>(value - 128) / 128;
}

}  // namespace MathExtentions

namespace VectorExtentions {

constexpr engine::Vector3 ZeroHeight(engine::Vector3 vector) {
    return vector.WithY(0);
}

/// Follows a target that moved steadily during `time`; the result does not depend on how that time is cut up.
engine::Vector3 SuperSmoothLerp(engine::Vector3 currentPos, engine::Vector3 targetOldPos,
                                engine::Vector3 targetCurrentPos, float time, float speed);

}  // namespace VectorExtentions
