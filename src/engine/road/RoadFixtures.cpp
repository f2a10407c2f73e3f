#include "engine/road/RoadFixtures.h"

#include <algorithm>

#include "engine/mesh/Mesh.h"
#include "engine/road/RoadStyle.h"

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
        return std::move(_placed);
    }

private:
    void WarnOfJump(size_t segment) {
        const auto isJump = [](const RoadStretch& stretch) { return stretch.Ramp || !stretch.Solid; };
        if (!isJump(_layout.Stretches[segment]) || isJump(_layout.Neighbour(segment, -1))) return;
        const float start = _layout.Line.Points(segment).front().Distance;
        for (const float side : {-1.0f, 1.0f}) Place(_style.RampSign, start - WarningDistance / 2, side);
    }

    void MarkBend(size_t segment) {
        const float direction = SharpBendDirection(segment);
        if (direction == 0) return;
        const auto points = _layout.Line.Points(segment);
        if (segment == 0 || SharpBendDirection(segment - 1) == 0)
            Place(_style.BendSign, points.front().Distance - WarningDistance, -direction);
        for (float at = points.front().Distance + ChevronSpacing / 2; at < points.back().Distance; at += ChevronSpacing)
            Place(_style.Chevron, at, -direction);
    }

    /// -1 left, 1 right, 0 for a segment that needs no signs.
    float SharpBendDirection(size_t segment) const {
        const auto points = _layout.Line.Points(segment);
        const float curvature = points[points.size() / 2].Curvature;
        const float turn = std::abs(curvature) * (points.back().Distance - points.front().Distance) * Rad2Deg;
        return std::abs(curvature) * WidestSignedRadius >= 1 && turn >= SlightestSignedTurn ? Sign(curvature) : 0;
    }

    void Repeat(const RoadFixture& fixture) {
        float side = 1;
        for (float at = fixture.First; at < _layout.Line.Length(); at += std::max(fixture.Every, Elbowroom)) {
            Place(fixture.Model, at, side);
            if (fixture.BothSides) Place(fixture.Model, at, -side);
            side = -side;
        }
    }

    void Place(Ref<Mesh> model, float distance, float side) {
        if (!model || (distance < 0 && !_layout.Line.IsClosed())) return;
        const RoadPoint point = _layout.Line.At(distance);
        const Vector3 position = point.Beside(side * point.Width / 2);
        const auto isInTheWay = [&](const PlacedFixture& other) {
            return Distance(other.Placement.Position(), position) < Elbowroom;
        };
        if (point.Gap || _layout.Stretches[point.Segment].Tunnel || std::ranges::any_of(_placed, isInTheWay)) return;
        const Quaternion upright = Quaternion::LookRotation(point.Forward.WithY(0));
        _placed.push_back({model, Matrix4::FromTRS(position, upright, {side, 1, 1})});
    }

    const RoadLayout& _layout;
    const RoadStyle& _style;
    std::vector<PlacedFixture> _placed;
};

}  // namespace

std::vector<PlacedFixture> PlaceRoadFixtures(const RoadLayout& layout, const RoadStyle& style) {
    return FixturePlanner(layout, style).Plan();
}

}  // namespace engine
