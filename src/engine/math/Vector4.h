/*
 * Plain value type of four floats whose arithmetic treats w like the other three components, so
 * adding or scaling homogeneous points changes w too. Nothing here divides by w: XYZ() just drops
 * it.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// Four numbers: a homogeneous point, a matrix column or a set of margins.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vector4 Zero, One;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr explicit Vector4(Vector3 xyz, float wValue) : x(xyz.x), y(xyz.y), z(xyz.z), w(wValue) {}

    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // Axes 0 to 2 pick x, y and z; any other number falls through to w, with no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : (axis == 2 ? z : w)); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : (axis == 2 ? z : w)); }
    constexpr bool operator==(const Vector4&) const = default;

    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
};

// Defined below the class because a constexpr object needs a complete type; inline lets every
// source file that includes the header share one definition.
inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

}  // namespace engine
