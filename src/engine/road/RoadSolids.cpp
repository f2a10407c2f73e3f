#include "engine/road/RoadSolids.h"

#include <algorithm>
#include <array>

#include "engine/road/CrossSection.h"

namespace engine {
namespace {

constexpr int Columns = 4;           // a twisting surface is only smooth when it is cut lengthways too
constexpr size_t LongestSlice = 16;  // points
constexpr float LargestTilt = 0.6f;  // degrees within one slice
constexpr float LargestTurn = 3;
constexpr float LargestWidening = 0.3f;  // m

/// Upright, so that a car glances off it and does not climb it, and taller than it looks. It has no top to stand on:
/// from its upper edge it falls away outwards, so that a vehicle tipped against it finds nothing there to carry it,
/// and falls back onto the road. Its face stands on the road's very edge: a motorcycle that slid on its side along a
/// face set 3 cm out caught the edge of the road in the gap, and was thrown up and over.
constexpr SectionPoint Wall[] = {{1, 0, -0.5f}, {1, 0, 1.3f}, {1, 0.5f, -0.5f}};
constexpr SectionPoint TunnelWall[] = {{1, 0, -0.5f}, {1, 0, 4.4f}, {0.6f, 0, 6.5f}, {0, 0, 7}};

bool AreAlike(const RoadPoint& a, const RoadPoint& b) {
    return Angle(a.Up, b.Up) < LargestTilt && Angle(a.Forward, b.Forward) < LargestTurn &&
           std::abs(a.Width - b.Width) < LargestWidening;
}

size_t SliceEnd(std::span<const RoadPoint> points, size_t start) {
    size_t end = start + 1;
    while (end + 1 < points.size() && end - start < LongestSlice && AreAlike(points[start], points[end + 1])) ++end;
    return end;
}

/// Under a wall the deck reaches on into it, so that its edge lies within the wall. A motorcycle that lay on its side
/// at the foot of a barrier caught the deck's edge there, and was thrown up and over; where the deck goes on under the
/// face, all that a body there meets of it is its level surface.
constexpr float UnderWall = 0.3f;  // m

bool IsWalled(const RoadStretch& stretch, float side) {
    return stretch.HasBarrier(side) || stretch.Tunnel;
}

using SlabOutline = std::array<SectionPoint, std::size(RoadSection::Slab)>;

/// The slab's outline, reaching under the walls of the stretch.
SlabOutline SlabOf(const RoadStretch& stretch) {
    SlabOutline slab;
    std::ranges::copy(RoadSection::Slab, slab.begin());
    for (SectionPoint& point : slab) {
        if (std::abs(point.Across) == 1 && IsWalled(stretch, point.Across)) point.Offset = point.Across * UnderWall;
    }
    return slab;
}

void AddDeck(MeshBuilder& into, const RoadSlice& slice, const RoadStretch& stretch) {
    const SlabOutline slab = SlabOf(stretch);
    const auto edge = [](int column) { return SectionPoint{Lerp(-1, 1, float(column) / Columns)}; };
    for (int column = 0; column < Columns; ++column) {
        const SectionPoint from = column == 0 ? slab.back() : edge(column);
        const SectionPoint to = column == Columns - 1 ? slab.front() : edge(column + 1);
        slice.Sweep(into, from, to);
    }
    slice.Sweep(into, slab);
}

void AddWalls(MeshBuilder& into, const RoadSlice& slice, const RoadStretch& stretch) {
    for (const float side : {-1.0f, 1.0f}) {
        if (stretch.HasBarrier(side)) slice.Sweep(into, Wall, {}, side);
        if (!stretch.Tunnel) continue;
        slice.Sweep(into, TunnelWall, {}, side);
        slice.Sweep(into, RoadSection::TunnelOutside, {}, side);
    }
}

/// Only ends that stand free are closed: a face hidden in a join would trip a car that slides over it. The ends of
/// the road count as joins, since another road may be laid against them.
void AddEnds(RoadSolids& solids, const RoadLayout& layout, size_t index) {
    const RoadStretch& stretch = layout.Stretches[index];
    const auto points = layout.Line.Points(index);
    const RoadSlice whole{points.front(), points.back()};
    for (const int step : {-1, 1}) {
        if (!layout.Line.IsClosed() && index + step >= layout.Stretches.size()) continue;
        const RoadStretch& neighbour = layout.Neighbour(index, step);
        if (!neighbour.Solid) whole.Cap(solids.Surfaces[stretch.Surface], step, SlabOf(stretch));
        for (const float side : {-1.0f, 1.0f}) {
            if (IsWalled(stretch, side) && !IsWalled(neighbour, side)) whole.Cap(solids.Walls, step, Wall, {}, side);
        }
    }
}

}  // namespace

RoadSolids BuildRoadSolids(const RoadLayout& layout) {
    RoadSolids solids;
    for (size_t index = 0; index < layout.Stretches.size(); ++index) {
        const RoadStretch& stretch = layout.Stretches[index];
        if (!stretch.Solid) continue;
        const auto points = layout.Line.Points(index);
        for (size_t start = 0; start + 1 < points.size();) {
            const size_t end = SliceEnd(points, start);
            const RoadSlice slice{points[start], points[end]};
            AddDeck(solids.Surfaces[stretch.Surface], slice, stretch);
            AddWalls(solids.Walls, slice, stretch);
            start = end;
        }
        AddEnds(solids, layout, index);
    }
    return solids;
}

}  // namespace engine
