#pragma once

#include "engine/math/Rect.h"

#include <cmath>

namespace engine {

/// Scales, turns and moves points of a plane.
struct Affine2 {
    Vector2 Right{1, 0};  ///< where the x axis ends up
    Vector2 Up{0, 1};     ///< where the y axis ends up
    Vector2 Origin{};

    /// `degrees` are counter-clockwise.
    static Affine2 From(Vector2 position, float degrees, Vector2 scale) {
        const Vector2 right =
            degrees == 0 ? Vector2::Right : Vector2{std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
        return {right * scale.x, Vector2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vector2 Direction(Vector2 direction) const { return Right * direction.x + Up * direction.y; }
    constexpr Vector2 Point(Vector2 point) const { return Origin + Direction(point); }
    /// The upright rectangle around the image of `rect`.
    constexpr Rect Bounds(const Rect& rect) const {
        const Vector2 across = Right * rect.width;
        const Vector2 along = Up * rect.height;
        const Vector2 reach = (Max(across, -across) + Max(along, -along)) / 2;
        return Rect::FromMinMax(Point(rect.Center()) - reach, Point(rect.Center()) + reach);
    }

    constexpr bool IsUpright() const { return Right.y == 0 && Up.x == 0; }
    constexpr bool IsCollapsed() const { return Cross(Right, Up) * Cross(Right, Up) < 1e-12f; }
    float LargestScale() const { return std::sqrt(std::fmax(Right.LengthSquared(), Up.LengthSquared())); }

    /// The inverse of a collapsed mapping sends every point to the origin.
    constexpr Affine2 Inverse() const {
        if (IsCollapsed()) return {{}, {}, {}};
        const float area = Cross(Right, Up);
        Affine2 inverse{Vector2{Up.y, -Right.y} / area, Vector2{-Up.x, Right.x} / area, {}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    /// `inner` applies first.
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.Right), Direction(inner.Up), Point(inner.Origin)};
    }
};

}  // namespace engine
