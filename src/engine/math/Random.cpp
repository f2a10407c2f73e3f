/*
 * Turns one 64-bit state into a repeatable stream of numbers, from which ranges, points and
 * rotations are shaped. Every draw advances that state, so results depend on the number and order
 * of earlier calls.
 */
#include "engine/math/Random.h"

#include <bit>

namespace engine {

void Random::Seed(std::uint64_t seed) {
    // Clearing the state first makes the stream depend on the seed alone, whatever was drawn
    // before.
    _state = 0;
    NextBits();
    _state += seed;
    NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value() {
    // A float holds 24 bits exactly; converting all 32 could round up to 1.
    return static_cast<float>(NextBits() >> 8) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales the draw without a remainder: a span of 10 and a draw of 2^31 give 5.
    const auto step = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

// Each draw below is a statement of its own, because the order of evaluation inside an expression is not fixed.

Vector2 Random::OnUnitCircle() {
    const float angle = Value() * 2 * Pi;
    return {std::cos(angle), std::sin(angle)};
}

Vector2 Random::InsideUnitCircle() {
    // Area grows with the squared radius, so the root prevents crowding at the centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 Random::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return Vector3(OnUnitCircle() * std::sqrt(1 - z * z), z);
}

Quaternion Random::Rotation() {
    const float share = Value();
    const Vector2 first = OnUnitCircle() * std::sqrt(1 - share);
    const Vector2 second = OnUnitCircle() * std::sqrt(share);
    return {first.x, first.y, second.x, second.y};
}

}  // namespace engine
