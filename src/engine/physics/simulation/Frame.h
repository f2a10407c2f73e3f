#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"

namespace engine::simulation {

/// m from the origin in every direction: the world's edge. Far beyond any level, yet near enough that sums and products
/// of a few coordinates stay exact to a millimetre or so in single precision, as the trees of bounds need.
inline constexpr float WorldLimit = 1'000'000;

/// Whether a point is finite and within the world's edge.
inline bool IsInWorld(Vector3 point) {
    return std::abs(point.x) <= WorldLimit && std::abs(point.y) <= WorldLimit && std::abs(point.z) <= WorldLimit;
}

/// A position and a rotation: a space without scale.
struct Frame {
    Vector3 Position;
    Quaternion Rotation;

    constexpr Vector3 operator*(Vector3 local) const { return Position + Rotation * local; }
    constexpr Frame operator*(const Frame& local) const { return {*this * local.Position, Rotation * local.Rotation}; }
    constexpr Vector3 ToLocal(Vector3 point) const { return Rotation.Inverse() * (point - Position); }
    constexpr Frame ToLocal(const Frame& other) const {
        return {ToLocal(other.Position), Rotation.Inverse() * other.Rotation};
    }
    bool IsFinite() const { return Position.IsFinite() && Rotation.IsFinite(); }
    constexpr bool operator==(const Frame&) const = default;
};

/// An axis-aligned box by its corners, the form that overlap tests want.
struct Box {
    Vector3 Low;
    Vector3 High;

    static constexpr Box Between(Vector3 a, Vector3 b) { return {Min(a, b), Max(a, b)}; }

    constexpr Vector3 Center() const { return (Low + High) / 2; }
    constexpr Vector3 Extents() const { return (High - Low) / 2; }
    constexpr Box Grown(float margin) const { return {Low - Vector3::One * margin, High + Vector3::One * margin}; }
    constexpr Box Including(Vector3 point) const { return {Min(Low, point), Max(High, point)}; }
    constexpr Box Swept(Vector3 motion) const { return {Min(Low, Low + motion), Max(High, High + motion)}; }
    /// Whether the box is finite, not inside out, and within the world's edge.
    bool IsInWorld() const {
        return simulation::IsInWorld(Low) && simulation::IsInWorld(High) && Low.x <= High.x && Low.y <= High.y &&
               Low.z <= High.z;
    }
    constexpr bool Overlaps(const Box& other) const {
        return Low.x <= other.High.x && other.Low.x <= High.x && Low.z <= other.High.z && other.Low.z <= High.z &&
               Low.y <= other.High.y && other.Low.y <= High.y;
    }

    /// The box around this one when it is placed at `frame`.
    Box Placed(const Frame& frame) const {
        const Vector3 half = Extents();
        const Vector3 extents = Abs(frame.Rotation * Vector3(half.x, 0, 0)) +
                                Abs(frame.Rotation * Vector3(0, half.y, 0)) +
                                Abs(frame.Rotation * Vector3(0, 0, half.z));
        const Vector3 center = frame * Center();
        return {center - extents, center + extents};
    }
};

}  // namespace engine::simulation
