/*
 * Implements the 3D operations that need roots, angles or rotations. Turning functions find an
 * axis from the cross product of two directions and rotate about it with a quaternion, while
 * lengths are handled separately. Vectors too short to have a direction are caught first and moved
 * or blended in a straight line.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Compared with squared lengths, so as a length it stands for 1e-15.
constexpr float TinySquared = 1e-30f;

bool HasDirection(Vector3 vector) {
    return vector.Normalized() != Vector3::Zero;
}

Vector3 TurnedDirection(Vector3 from, Vector3 towards, float degrees) {
    const Vector3 start = from.Normalized();
    const Vector3 axis = Cross(start, towards.Normalized());
    // Parallel or opposite directions define no axis, so any perpendicular one is used. AngleAxis
    // normalises it.
    return Quaternion::AngleAxis(degrees, HasDirection(axis) ? axis : Perpendicular(start)) * start;
}

}  // namespace

Vector3 Project(Vector3 vector, Vector3 axis) {
    const float lengthSquared = axis.LengthSquared();
    // Dividing by the squared length spares normalising the axis: (3, 4, 0) on (2, 0, 0) is 6 / 4
    // of the axis, or (3, 0, 0).
    return lengthSquared > TinySquared ? axis * (Dot(vector, axis) / lengthSquared) : Vector3::Zero;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    // A zero vector never exceeds the limit, so the division cannot meet a zero length.
    return vector.LengthSquared() > maxLength * maxLength ? vector * (maxLength / vector.Length()) : vector;
}

Vector3 Perpendicular(Vector3 vector) {
    // A zero vector stays zero here, and the result is then Up.
    const Vector3 direction = vector.Normalized();
    // Preferring the vertical makes a half turn between level directions a plain turn-around.
    return ProjectOnPlane(std::abs(direction.y) < 0.9f ? Vector3::Up : Vector3::Right, direction).Normalized();
}

float Angle(Vector3 from, Vector3 to) {
    if (from.LengthSquared() * to.LengthSquared() < TinySquared) return 0;
    // The arc cosine of the dot product would lose small angles altogether.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    // Halfway from (2, 0, 0) to (0, 4, 0) this turns 45 degrees and gives length 3, where a
    // straight blend would cut the corner.
    return TurnedDirection(from, to, Angle(from, to) * Clamp01(t)) * Lerp(from.Length(), to.Length(), t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The test for 0 matters when maxDistance is negative, which would otherwise divide by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) * (maxDistance / distance);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthChange);
    const float angle = Angle(current, target);
    // Within reach the target's own direction is taken, so repeated calls settle on it without
    // rounding drift.
    const Vector3 direction = angle <= maxDegrees ? target.Normalized() : TurnedDirection(current, target, maxDegrees);
    return direction * MoveTowards(current.Length(), target.Length(), maxLengthChange);
}

}  // namespace engine
