/*
 * Sets models along a road's edges. The planner first goes through the segments for jump signs,
 * bend signs and chevrons, then repeats the style's own fixtures along the whole line. Both go
 * through `Place`, which drops what falls in a gap, in a tunnel or too near something already
 * standing. So the order decides who wins: signs keep their places and lamps give way.
 */
#include "engine/road/RoadFixtures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/mesh/Mesh.h"
#include "engine/road/RoadStyle.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr float WidestSignedRadius = 110;  // m
constexpr float SlightestSignedTurn = 30;  // degrees
constexpr float WarningDistance = 40;      // m
constexpr float ChevronSpacing = 11;       // m
constexpr float Elbowroom = 4;             // m

class FixturePlanner {
public:
    FixturePlanner(const RoadLayout& layout, const RoadStyle& style) : _layout(layout), _style(style) {}

    std::vector<PlacedFixture> Plan() {
        for (size_t segment = 0; segment < _layout.Stretches.size(); ++segment) {
            WarnOfJump(segment);
            MarkBend(segment);
        }
        for (const RoadFixture& fixture : _style.Fixtures) Repeat(fixture);
        // Moves the list out, so a planner is good for one plan.
        return std::move(_placed);
    }

private:
    void WarnOfJump(size_t segment) {
        const auto isJump = [](const RoadStretch& stretch) { return stretch.Ramp || !stretch.Solid; };
        // Only the first of a run of ramps and gaps warns: a ramp and the gap after it share one
        // pair of signs, 20 m before the ramp. The first segment of an open road never warns, as
        // its empty neighbour counts as a gap.
        if (!isJump(_layout.Stretches[segment]) || isJump(_layout.Neighbour(segment, -1))) return;
        const float start = _layout.Line.Points(segment).front().Distance;
        for (const float side : {-1.0f, 1.0f}) Place(_style.RampSign, start - WarningDistance / 2, side);
    }

    void MarkBend(size_t segment) {
        const float direction = SharpBendDirection(segment);
        if (direction == 0) return;
        const auto points = _layout.Line.Points(segment);
        // A sharp bend straight after another, even one turning the other way, gets chevrons but
        // no second sign. Signs and chevrons stand on the outside, hence `-direction`.
        if (segment == 0 || SharpBendDirection(segment - 1) == 0)
            Place(_style.BendSign, points.front().Distance - WarningDistance, -direction);
        // Starts half a spacing in: a bend 30 m long has chevrons at 5.5, 16.5 and 27.5 m.
        const float first = points.front().Distance + ChevronSpacing / 2;
        for (int index = 0; index < CountBefore(first, ChevronSpacing, points.back().Distance); ++index)
            Place(_style.Chevron, first + float(index) * ChevronSpacing, -direction);
    }

    /// -1 left, 1 right, 0 for a segment that needs no signs.
    float SharpBendDirection(size_t segment) const {
        const auto points = _layout.Line.Points(segment);
        const float curvature = points[points.size() / 2].Curvature;
        const float turn = std::abs(curvature) * (points.back().Distance - points.front().Distance) * Rad2Deg;
        // Curvature is one over the radius, so the product reaches 1 at 110 m or tighter, with no
        // division by zero on a straight. At a radius of 50 m, 30 m of road turns about 34 degrees
        // and is signed; 20 m turns about 23 and is not.
        return std::abs(curvature) * WidestSignedRadius >= 1 && turn >= SlightestSignedTurn ? Sign(curvature) : 0;
    }

    /// How many places `first + every * n` come before `end`. The loops count them, since a float that is stepped
    /// on can stop changing long before it gets anywhere.
    static int CountBefore(double first, double every, double end) {
        // Written as a negation so that a NaN also gives 0.
        if (!(first < end)) return 0;
        // Capped while still a double, since converting one too large for an int is undefined.
        return int(std::min(std::max(std::ceil((end - first) / every), 1.0), double(LoadBudget::MostFixtures)));
    }

    void Repeat(const RoadFixture& fixture) {
        // A step of zero or less would never reach the end, and places closer than this would be
        // refused anyway.
        const double every = std::max(fixture.Every, Elbowroom);
        // Places before the start come round again on a closed road, and are left out on an open one.
        const double length = _layout.Line.Length();
        // On an open road, `First` -25 and `Every` 10 skip three places and begin at 5 m. The side
        // below is then -1, just as if the three had been placed.
        const double skipped =
            std::max(std::ceil(((_layout.Line.IsClosed() ? -length : 0) - fixture.First) / every), 0.0);
        const double first = fixture.First + skipped * every;
        float side = std::fmod(skipped, 2) == 0 ? 1 : -1;
        for (int index = 0; index < CountBefore(first, every, length); ++index) {
            const float at = float(first + double(index) * every);
            Place(fixture.Model, at, side);
            if (fixture.BothSides) Place(fixture.Model, at, -side);
            side = -side;
        }
    }

    void Place(Ref<Mesh> model, float distance, float side) {
        // A model the style leaves unset places nothing.
        if (!model || (distance < 0 && !_layout.Line.IsClosed())) return;
        const RoadPoint point = _layout.Line.At(distance);
        const Vector3 position = point.Beside(side * point.Width / 2);
        if (point.Gap || _layout.Stretches[point.Segment].Tunnel || IsTaken(position)) return;
        // Level even on a slope, so that posts stand straight.
        const Quaternion upright = Quaternion::LookRotation(point.Forward.WithY(0));
        _placed.push_back({model, Matrix4::FromTRS(position, upright, {side, 1, 1})});
        _taken[CellOf(position)].push_back(position);
    }

    /// Cubes as wide as the room a fixture needs, so that only the neighbouring ones need to be looked at.
    static std::array<int, 3> CellOf(Vector3 position) {
        // Rounds down rather than towards zero, which would make the cells around the origin twice
        // as wide.
        const Vector3 cell = position / Elbowroom;
        return {FloorToInt(cell.x), FloorToInt(cell.y), FloorToInt(cell.z)};
    }

    // Two places less than 4 m apart differ by at most one cell on each axis, so these 27 cells
    // hold every possible conflict.
    bool IsTaken(Vector3 position) const {
        const auto [x, y, z] = CellOf(position);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = _taken.find({x + dx, y + dy, z + dz});
                    if (found == _taken.end()) continue;
                    const auto isInTheWay = [&](Vector3 other) { return Distance(other, position) < Elbowroom; };
                    if (std::ranges::any_of(found->second, isInTheWay)) return true;
                }
            }
        }
        return false;
    }

    const RoadLayout& _layout;
    const RoadStyle& _style;
    std::vector<PlacedFixture> _placed;
    std::map<std::array<int, 3>, std::vector<Vector3>> _taken;
};

}  // namespace

std::vector<PlacedFixture> PlaceRoadFixtures(const RoadLayout& layout, const RoadStyle& style) {
    return FixturePlanner(layout, style).Plan();
}

}  // namespace engine
