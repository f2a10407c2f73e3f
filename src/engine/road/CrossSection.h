#pragma once

#include <span>

#include "engine/mesh/MeshBuilder.h"
#include "engine/road/CentreLine.h"

namespace engine {

/// A point in the cross-section of a road, which keeps its place as the road widens.
struct SectionPoint {
    float Across = 0;  ///< -1 at the left edge, 1 at the right
    float Offset = 0;  ///< m further right
    float Height = 0;  ///< m above the surface

    Vector3 On(const RoadPoint& point) const { return point.Beside(Across * point.Width / 2 + Offset, Height); }
};

/// Points that go clockwise round a solid, as the driver sees it, or from left to right over a surface.
using Outline = std::span<const SectionPoint>;

/// A short piece of road, along which outlines are drawn out into surfaces.
struct RoadSlice {
    const RoadPoint& Near;
    const RoadPoint& Far;

    /// A `side` of -1 mirrors the shape onto the left of the road.
    void Sweep(MeshBuilder& into, SectionPoint from, SectionPoint to, Color color = {}, float side = 1) const;
    void Sweep(MeshBuilder& into, Outline outline, Color color = {}, float side = 1) const;

    /// Closes a convex outline at the near (-1) or far (1) end of the slice.
    void Cap(MeshBuilder& into, int end, Outline outline, Color color = {}, float side = 1) const;
};

/// The shapes that a road's looks and its colliders share; those beside the road are given for its right side.
namespace RoadSection {

inline constexpr float Thickness = 1.1f;  // m
inline constexpr SectionPoint Slab[] = {{1, 0, 0},      {1, 0, -0.5f}, {0.7f, 0, -Thickness}, {-0.7f, 0, -Thickness},
                                        {-1, 0, -0.5f}, {-1, 0, 0}};

inline constexpr SectionPoint Barrier[] = {
    {1, 0, 0}, {1, 0.1f, 0.8f}, {1, 0.45f, 0.8f}, {1, 0.5f, -0.5f}, {1, 0, -0.5f}};

/// From the crown down to the road.
inline constexpr SectionPoint TunnelOutside[] = {{0, 0, 8}, {0.6f, 0.3f, 7.5f}, {1, 1, 5}, {1, 1, -0.5f}};
inline constexpr SectionPoint TunnelInside[] = {{0, 0, 7}, {0.6f, 0, 6.5f}, {1, 0, 4.4f}, {1, 0, -0.5f}};

}  // namespace RoadSection

}  // namespace engine
