/*
 * Plans where a road needs holding up and builds the beam and columns for each such place.
 * `PlanSupports` splits the centre line into runs with and without road, spaces supports evenly
 * over each run of road, and drops those that `StandsOnRoad` finds above a lower part of the same
 * line. `AddSupport` then turns one planned point into geometry, and needs the footing height from
 * its caller.
 */
#include "engine/road/RoadSupports.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/road/CrossSection.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr float EndInset = 2;  // m
constexpr float BeamHeight = 1.2f;
constexpr float ColumnRadius = 0.85f;
constexpr float NarrowestOnTwoColumns = 9;
constexpr int ColumnSides = 6;

bool StandsOnRoad(const CentreLine& line, const RoadPoint& top) {
    return std::ranges::any_of(line.Points(), [&](const RoadPoint& other) {
        // Two roads 10 and 8 m wide overlap in plan when their centres are within 9 m.
        const float room = (top.Width + other.Width) / 2;
        if ((other.Position - top.Position).XZ().LengthSquared() > room * room) return false;
        const float apart = std::abs(other.Distance - top.Distance);
        // On a closed line the shorter way round counts: on a 1000 m loop, distances 10 and 990
        // are 20 m apart, not 980.
        const float alongRoad = line.IsClosed() ? std::min(apart, line.Length() - apart) : apart;
        // Without the minimum distance along the road, a slope's own lower points nearby would
        // count as a road passing below.
        return other.Position.y < top.Position.y && alongRoad > 2 * room;
    });
}

void AddColumn(MeshBuilder& into, Vector3 top, float footing, Color color) {
    const auto rim = [&](int side) {
        const float angle = 2 * Pi * float(side) / ColumnSides;
        return top + Vector3(std::cos(angle), 0, std::sin(angle)) * ColumnRadius;
    };
    // Sides only: the top ends inside the beam. The last side's `rim(side + 1)` comes back round
    // to the first corner and closes the ring.
    for (int side = 0; side < ColumnSides; ++side)
        into.AddFace(rim(side).WithY(footing), rim(side), rim(side + 1), rim(side + 1).WithY(footing), color);
}

}  // namespace

std::vector<RoadPoint> PlanSupports(const CentreLine& line, float spacing) {
    std::vector<RoadPoint> supports;
    if (spacing <= 0) return supports;

    const auto points = line.Points();
    for (auto first = points.begin(); first != points.end();) {
        // Finds the first point whose `Gap` differs from this run's. `first` itself can't match,
        // so `end - 1` is valid and the loop moves on.
        const auto end = std::ranges::find(first, points.end(), !first->Gap, &RoadPoint::Gap);
        const float from = first->Distance + EndInset;
        const float to = (end - 1)->Distance - EndInset;
        const double wanted = std::round((double(to) - from) / spacing);
        // Checked while still a double, because a tiny spacing could give a count too large to
        // convert to int.
        if (wanted + double(supports.size()) > LoadBudget::MostSupports) {
            throw std::length_error(fmt::format("supports every {} m would be more than {} under this road", spacing,
                                                LoadBudget::MostSupports));
        }
        // A 100 m run at spacing 26 leaves 96 m between the insets: 3.69 rounds to 4 spans, so 5
        // supports 24 m apart. At least one span avoids dividing by 0 and gives a short run a
        // support at both ends; a run of 4 m or less gets none, as `from < to` fails.
        const int spans = std::max(int(wanted), 1);
        for (int i = 0; i <= spans && !first->Gap && from < to; ++i) {
            const RoadPoint point = line.At(Lerp(from, to, float(i) / float(spans)));
            if (!StandsOnRoad(line, point)) supports.push_back(point);
        }
        first = end;
    }
    return supports;
}

void AddSupport(MeshBuilder& into, const RoadPoint& point, float footing, Color color) {
    // The beam's centre; its top lies 0.3 m above the deck's underside, so that the two overlap
    // without a seam.
    const float beamLevel = -RoadSection::Thickness - BeamHeight / 2 + 0.3f;
    into.AddBox(point.Beside(0, beamLevel), {point.Width * 0.9f, BeamHeight, 2.2f}, point.Rotation(), color);
    if (point.Width < NarrowestOnTwoColumns) return AddColumn(into, point.Beside(0, beamLevel), footing, color);
    for (const float side : {-1.0f, 1.0f})
        AddColumn(into, point.Beside(side * point.Width * 0.3f, beamLevel), footing, color);
}

}  // namespace engine
