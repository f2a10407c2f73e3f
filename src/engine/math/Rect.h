#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An upright rectangle; x and y name its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The lower and left edges are inside, the others not, so that neighbours never share a point.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min = engine::Max(Min(), other.Min());
        return FromMinMax(min, engine::Max(min, engine::Min(Max(), other.Max())));
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
