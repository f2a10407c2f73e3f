/*
 * Builds, measures and blends rotations held as quaternions. Directions become rotations through
 * an axis and angle or a full basis, and blends end in a weighted sum that is normalised again. A
 * quaternion and its negation are the same rotation, so blending and angle measurement both ignore
 * the overall sign. Degenerate input, such as a zero axis, falls back to the identity or to a
 * substitute axis.
 */
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Each branch builds on the largest component, which keeps the result well away from zero length.
    const float trace = right.x + up.y + forward.z;
    // The four values are the quaternion times 4w, with 1 + trace = 4w², so normalising removes
    // the common factor. An unrotated basis has trace 3 and gives (0, 0, 0, 4), hence the
    // identity.
    if (trace > 0) return Quaternion(up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace).Normalized();
    if (right.x >= up.y && right.x >= forward.z) {
        // Here 1 + 2 * right.x - trace is 4x², and the other three values carry the same factor
        // 4x.
        return Quaternion(1 + 2 * right.x - trace, right.y + up.x, right.z + forward.x, up.z - forward.y).Normalized();
    }
    if (up.y > forward.z) {
        return Quaternion(right.y + up.x, 1 + 2 * up.y - trace, up.z + forward.y, forward.x - right.z).Normalized();
    }
    return Quaternion(right.z + forward.x, up.z + forward.y, 1 + 2 * forward.z - trace, right.y - up.x).Normalized();
}

Quaternion Blend(Quaternion a, float aWeight, Quaternion b, float bWeight) {
    // Flipping b when the dot product is negative takes the short way round. Sign gives 1 for 0,
    // so b keeps its weight even then.
    bWeight *= Sign(Dot(a, b));
    return Quaternion(a.x * aWeight + b.x * bWeight, a.y * aWeight + b.y * bWeight, a.z * aWeight + b.z * bWeight,
                      a.w * aWeight + b.w * bWeight)
        .Normalized();
}

/// Rounding noise just below zero reads as 0, not as 360.
float ToFullCircle(double radians) {
    const auto degrees = static_cast<float>(radians) * Rad2Deg;
    // Turns -90 into 270, while -0.00001 becomes 0, since adding 360 would round to 360 itself.
    if (degrees < -1e-4f) return degrees + 360;
    return degrees > 0 ? degrees : 0;
}

}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) *
           AngleAxis(degrees.z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    if (axis == Vector3::Zero) return Identity;
    // A quaternion stores half the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    const float half = degrees * Deg2Rad / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3::Zero) return Identity;
    const Vector3 right = Cross(up.Normalized(), forward).Normalized();
    // The cross product vanishes when up is zero or parallel to forward, which leaves the roll
    // open; the shortest turn settles it.
    if (right == Vector3::Zero) return FromTo(Vector3::Forward, forward);
    return FromBasis(right, Cross(forward, right), forward);
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Cross(from, to).Normalized();
    if (axis != Vector3::Zero) return AngleAxis(Angle(from, to), axis);
    // No axis is left for equal, opposite or zero directions. Only opposite ones have a negative
    // dot product, and any perpendicular axis serves for their half turn.
    return Dot(from, to) < 0 ? AngleAxis(180, Perpendicular(from)) : Identity;
}

Vector3 Quaternion::Euler() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    const double sinYaw = 2 * (qx * qz + qw * qy);
    const double cosYaw = qw * qw - qx * qx - qy * qy + qz * qz;
    // Never negative, so the pitch stays within -90..90 before it is wrapped; looking up by 30
    // degrees therefore reads as 330.
    const double cosPitch = std::hypot(sinYaw, cosYaw);
    const float pitch = ToFullCircle(std::atan2(sinPitch, cosPitch));

    // Straight up or down, yaw and roll turn about the same axis: all of it is reported as yaw.
    if (cosPitch < 1e-4) {
        return {pitch, ToFullCircle(std::atan2(2 * (qw * qy - qx * qz), qw * qw + qx * qx - qy * qy - qz * qz)), 0};
    }
    const double roll = std::atan2(2 * (qx * qy + qw * qz), qw * qw - qx * qx + qy * qy - qz * qz);
    return {pitch, ToFullCircle(std::atan2(sinYaw, cosYaw)), ToFullCircle(roll)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Vector3 imaginary(x, y, z);
    const float sine = imaginary.Length();
    // The sine is not negative, so atan2 gives 0..180 and doubling covers 0..360. A negative w
    // means more than a half turn.
    degrees = 2 * std::atan2(sine, w) * Rad2Deg;
    axis = sine > 1e-12f ? imaginary / sine : Vector3::Right;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-12f ? Quaternion(x / length, y / length, z / length, w / length) : Identity;
}

float Angle(Quaternion a, Quaternion b) {
    // Equal inputs give exactly 0, with no rounding residue from the product.
    if (a == b) return 0;
    const Quaternion turn = a.Inverse() * b;
    // Dropping the sign of w keeps the result at 180 or less.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * Rad2Deg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Blend(from, 1 - t, to, t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // For nearly equal rotations both sines approach zero, and rounding could push the cosine
    // above 1, where acos has no value.
    if (cosine > 0.9995f) return LerpUnclamped(from, to, t);
    const float arc = std::acos(cosine);
    // The usual division by sin(arc) is left out because Blend normalises the sum.
    return Blend(from, std::sin((1 - t) * arc), to, std::sin(t * arc));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when maxDegrees is negative. With 90 degrees to
    // go and 30 allowed, t is 1/3.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
