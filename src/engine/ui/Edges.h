#pragma once

#include "engine/content/Codec.h"
#include "engine/content/Range.h"
#include "engine/math/Rect.h"

namespace engine {

/// A distance from each side of a rectangle, positive inward.
/// In content: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Edges {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }

    constexpr Vector2 Min() const { return {Left, Bottom}; }
    constexpr Vector2 Max() const { return {Right, Top}; }
    constexpr Vector2 Total() const { return Min() + Max(); }
    constexpr Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Min(), rect.Max() - Max()); }
};

ENGINE_PLAIN_CODEC(Edges);

namespace detail {
template <>
struct RangedNumbers<Edges> : RangedComponents<Edges, 4> {};
}  // namespace detail

}  // namespace engine
