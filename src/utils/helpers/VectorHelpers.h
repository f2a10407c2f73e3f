#pragma once

#include <vector>

#include "engine/math/Quaternion.h"

namespace engine {
class Transform;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

using engine::Dot;

inline bool FastApproximately(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}
/// Wraps on overflow.
constexpr int Square(int value) {
    return static_cast<int>(static_cast<unsigned>(value) * static_cast<unsigned>(value));
}
constexpr float Square(float value) {
    return value * value;
}

inline bool IsZero(float value) {
    return std::abs(value) < 1e-10f;
}
constexpr bool IsZero(engine::Vector2 vector) {
    return vector.LengthSquared() < Square(1e-5f);
}
constexpr bool IsZero(engine::Vector3 vector) {
    return vector.LengthSquared() < Square(1e-5f);
}
/// Longer than `magnitude` by more than about half a percent.
constexpr bool IsExceeding(engine::Vector3 vector, float magnitude) {
    return vector.LengthSquared() > Square(magnitude) * 1.01f;
}

constexpr void ToZero(engine::Vector2& vector) {
    vector = {};
}
constexpr void ToZero(engine::Vector3& vector) {
    vector = {};
}
constexpr engine::Vector3 OnlyX(engine::Vector3 vector) {
    return {vector.x, 0, 0};
}
constexpr engine::Vector3 OnlyY(engine::Vector3 vector) {
    return {0, vector.y, 0};
}
constexpr engine::Vector3 OnlyZ(engine::Vector3 vector) {
    return {0, 0, vector.z};
}
constexpr engine::Vector3 OnlyXZ(engine::Vector3 vector) {
    return vector.WithY(0);
}

constexpr void LerpNonAlloc(engine::Vector3 a, engine::Vector3 b, engine::Vector3& result, float t) {
    result = Lerp(a, b, t);
}
inline void ClampMagnitude(engine::Vector2& vector, float maxLength) {
    vector = ClampLength(vector, maxLength);
}
inline void ClampMagnitudeNonAlloc(engine::Vector2 vector, engine::Vector2& result, float maxLength) {
    result = ClampLength(vector, maxLength);
}
inline engine::Vector3 ClampedTo(engine::Vector3 vector, float maxLength) {
    return ClampLength(vector, maxLength);
}
/// Gives the direction and writes the length; both are zero for a length of 1e-5 or less.
engine::Vector3 Normalized(engine::Vector3 vector, float& magnitude);

/// The signed unit axis nearest to the vector: an axis of `relativeTo` if that is given, otherwise of the world.
engine::Vector3 AxisRound(engine::Vector3 vector, const engine::Transform* relativeTo = nullptr);

/// The velocity that a point of a body had before a contact changed it.
constexpr engine::Vector3 GetPreCollisionPointVelocity(engine::Vector3 cachedVelocity,
                                                       engine::Vector3 cachedAngularVelocity,
                                                       engine::Vector3 fromCenterToPoint) {
    return cachedVelocity + Cross(cachedAngularVelocity, fromCenterToPoint);
}

inline engine::Vector3 ProjectedOn(engine::Vector3 vector, engine::Vector3 normal) {
    return Project(vector, normal);
}
inline engine::Vector3 ProjectedOnPlane(engine::Vector3 vector, engine::Vector3 planeNormal) {
    return ProjectOnPlane(vector, planeNormal);
}
inline engine::Vector3 PerpendicularTo(engine::Vector3 vector, engine::Vector3 other) {
    return Cross(vector, other).Normalized();
}
/// The vector laid along the surface with that normal, keeping its heading and its length.
engine::Vector3 TangentTo(engine::Vector3 vector, engine::Vector3 normal, engine::Vector3 up);

/// Turns the vector the way the transform faces; with `isPlanar` only its heading counts.
engine::Vector3 RelativeTo(engine::Vector3 vector, const engine::Transform& relativeToThis, bool isPlanar = true);
engine::Vector3 RelativeTo(engine::Vector3 vector, const engine::Transform& relativeToThis, engine::Vector3 upAxis,
                           bool isPlanar = true);

/// Turns the vector by `angle` degrees.
inline engine::Vector3 AddAngleToVector(engine::Vector3 vector, float angle, engine::Vector3 axis) {
    return engine::Quaternion::AngleAxis(angle, axis) * vector;
}

/// Limits the turn about x, in degrees. The result is not normalised; a half turn comes back unchanged.
engine::Quaternion ClampPitch(engine::Quaternion rotation, float minPitchAngle, float maxPitchAngle);

/// `n` directions spread evenly over the sphere, from bottom to top.
std::vector<engine::Vector3> PointsOnSphere(int n);

/// For two- and three-component vectors.
template <class Vector>
Vector FindNearestPointOnInfiniteLine(Vector origin, Vector direction, Vector point) {
    direction = direction.Normalized();
    return origin + direction * Dot(point - origin, direction);
}

template <class Vector>
Vector FindNearestPointOnFiniteLine(Vector origin, Vector end, Vector point) {
    const Vector direction = (end - origin).Normalized();
    return origin + direction * engine::Clamp(Dot(point - origin, direction), 0, Distance(origin, end));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
