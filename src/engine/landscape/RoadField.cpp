#include "engine/landscape/RoadField.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float ProbeSpacing = 10;  // m
constexpr float Headroom = 3;       // m between the road's surface and the ground
constexpr float CeilingSlope = 2.5f;
constexpr float BlendRadius = 25;  // m; within it, all probes weigh about the same

}  // namespace

RoadField::RoadField(const CentreLine& line, float margin) : _margin(margin + ProbeSpacing / 2) {
    const int steps = CeilToInt(line.Length() / ProbeSpacing);
    for (int step = 0; step <= steps; ++step) {
        const RoadPoint point = line.At(line.Length() * float(step) / float(steps));
        const float halfWidth = point.Width / 2;
        _probes.push_back({point.Position.XZ(), point.Right.XZ().Normalized(), halfWidth,
                           point.Position.y - std::abs(point.Right.y) * halfWidth});
    }
}

RoadField::Influence RoadField::InfluenceAt(Vector2 place) const {
    Influence influence{.Distance = Infinity};
    float totalWeight = 0;
    for (const Probe& probe : _probes) {
        const Vector2 away = place - probe.Place;
        const float squared = away.LengthSquared();
        const float fromEdge = std::sqrt(squared) - probe.HalfWidth;
        const float nearness = 1 / (squared + BlendRadius * BlendRadius);
        const float weight = nearness * nearness;
        const float ceiling = probe.Height - Headroom + CeilingSlope * std::max(fromEdge - _margin, 0.0f);

        influence.Distance = std::min(influence.Distance, fromEdge);
        influence.Ceiling = std::min(influence.Ceiling, ceiling);
        influence.Side += weight * Dot(away, probe.Right);
        influence.RoadHeight += weight * probe.Height;
        totalWeight += weight;
    }
    influence.Side = Clamp(influence.Side / totalWeight / std::max(influence.Distance, 1.0f), -1, 1);
    influence.RoadHeight /= totalWeight;
    return influence;
}

RoadField::Edge RoadField::NearestEdge(Vector2 place) const {
    float nearest = Infinity;
    Vector2 direction;
    for (size_t i = 1; i < _probes.size(); ++i) {
        const Probe& from = _probes[i - 1];
        const Vector2 along = _probes[i].Place - from.Place;
        const float t = InverseLerp(0, along.LengthSquared(), Dot(place - from.Place, along));
        const float distance = Distance(place, from.Place + along * t) - std::max(from.HalfWidth, _probes[i].HalfWidth);
        if (distance < nearest) {
            nearest = distance;
            direction = along;
        }
    }
    return {nearest, std::atan2(direction.x, direction.y) * Rad2Deg};
}

}  // namespace engine
