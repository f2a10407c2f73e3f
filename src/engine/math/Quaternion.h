#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Angles are degrees: positive about y turns right, about x tips the nose down, about z leans left.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    /// Turns about z, then x, then y.
    static Quaternion FromEuler(Vector3 degrees);
    static Quaternion FromEuler(float pitch, float yaw, float roll) { return FromEuler({pitch, yaw, roll}); }
    /// The axis may have any length; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points z along `forward` and y as near to `up` as it can; a zero `forward` gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    /// The shortest turn from one direction to the other; the identity if either is zero.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// The angles that FromEuler takes, each in 0..360.
    Vector3 Euler() const;
    /// Gives an angle in 0..360 and a unit axis.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

    constexpr bool operator==(const Quaternion&) const = default;

    /// Applies `first`, then this.
    constexpr Quaternion operator*(Quaternion first) const {
        return {w * first.x + x * first.w + y * first.z - z * first.y,
                w * first.y + y * first.w + z * first.x - x * first.z,
                w * first.z + z * first.w + x * first.y - y * first.x,
                w * first.w - x * first.x - y * first.y - z * first.z};
    }
    constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }

    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Cross(axis, vector) * 2;
        return vector + twice * w + Cross(axis, twice);
    }
};

inline constexpr Quaternion Quaternion::Identity{};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Degrees in 0..180.
float Angle(Quaternion a, Quaternion b);
/// All blends take the short way round. Lerp is the cheaper; Slerp turns at an even rate.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace engine
