/*
 * Defines the 2D vector as a plain value and the arithmetic on it, most of it usable in constant
 * expressions. Operators return new values, and the compound forms are built on them, so each rule
 * stands in one place. The free functions work on copies and leave their arguments unchanged.
 * Blends come in a clamped form and an unclamped one that it calls.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace engine {

/// A point or direction in a plane: x right, y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Vector2 Zero, One, Up, Down, Right, Left;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Needs no square root, so it suits comparisons of length and works at compile time.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a length of 1e-5 or less.
    Vector2 Normalized() const {
        const float length = Length();
        // A not-a-number length also fails this test and gives zero.
        return length > 1e-5f ? *this / length : Vector2{};
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    // Index 0 selects x and any other index selects y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    // Compares exactly, so results that differ by rounding are unequal; Approximately allows a
    // tolerance.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Lets the factor stand on the left as well, as in 2 * v.
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Right{1, 0};
inline constexpr Vector2 Vector2::Left{-1, 0};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Positive when `b` lies counter-clockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) {
    // The z part of the 3D cross product: Right with Up gives 1, Up with Right gives -1.
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
/// Component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
// A t outside 0..1 continues along the line: from (0, 0) to (10, 0), 1.5 gives (15, 0).
constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Less than 1e-5 apart.
constexpr bool Approximately(Vector2 a, Vector2 b) {
    // Compares squares, 1e-5 squared being 1e-10, which spares the root.
    return (a - b).LengthSquared() < 1e-10f;
}

Vector2 ClampLength(Vector2 vector, float maxLength);
// Lands exactly on the target once it is within reach; a negative distance moves away from it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
/// Degrees in 0..180; 0 if either is zero.
float Angle(Vector2 from, Vector2 to);
/// Degrees, counter-clockwise positive.
float SignedAngle(Vector2 from, Vector2 to);

}  // namespace engine
