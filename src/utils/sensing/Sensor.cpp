/*
 * Probes for colliders with one of several physics queries and can draw that query. Scan leaves
 * its outcome in _hit, info and, for a FullBoxCast, hits; Percent and DistanceFromStart read that
 * state without a new query, so Scan has to come first. DrawGizmos scans too and so replaces the
 * stored outcome. Box and arc shapes come from the same helpers in the query and in the drawing,
 * which keeps the two alike.
 */
#include "utils/sensing/Sensor.h"

#include <numbers>
#include <stdexcept>

#include "engine/render/DebugDraw.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void Sensor::Describe(engine::Type<Sensor>& type) {
    type.Field("hitMask", &Sensor::hitMask);
    type.Field("raycastType", &Sensor::raycastType);
    type.Field("maxDistance", &Sensor::maxDistance, engine::ranges::Sizes);
    type.Field("raycastRadius", &Sensor::raycastRadius, engine::ranges::Sizes);
    type.Field("resolution", &Sensor::resolution, ranges::Counts);
    // Radians, up to a whole turn either way.
    type.Field("arcAngle", &Sensor::arcAngle, ValueRange{-2 * std::numbers::pi, 2 * std::numbers::pi});
    type.Field("radius", &Sensor::radius, engine::ranges::Sizes);
    type.Field("customThinDimension", &Sensor::customThinDimension);
    type.Field("thinDimension", &Sensor::thinDimension, engine::ranges::Sizes);
    type.Field("boxSlices", &Sensor::boxSlices, ranges::Counts);
    type.Operation("Scan", &Sensor::Scan);
    type.Property("Hit", &Sensor::Hit, &Sensor::SetHit);
}
ENGINE_REGISTER(Sensor);

bool Sensor::Scan() {
    _isOverlap = raycastType == Type::CheckBox;
    if (_isOverlap) return _hit = Physics::Overlaps(Box(maxDistance), Filter());

    const std::optional<RaycastHit> found = Cast();
    // A miss or an overlap test leaves an earlier hit in info, so info alone does not show that
    // the last scan met something.
    if (found) info = *found;
    return _hit = found.has_value();
}

float Sensor::Percent() const {
    // A hit 0.5 m away with a reach of 2 m gives (2 - 0.5) / 2 = 0.75. Testing _hit first keeps
    // DistanceFromStart from throwing, and a reach of 0 gives 0 instead of a division by zero.
    return _hit && maxDistance > 0 ? (maxDistance - DistanceFromStart()) / maxDistance : 0;
}

float Sensor::DistanceFromStart() const {
    if (!_hit) {
        throw std::logic_error(
            "there was nothing Hit, cannot measure distance. Please check first, if sensor was hit!");
    }
    // Measured in a straight line, even for an arc, and from where the sensor is now, so moving it
    // after the scan changes the result.
    return _isOverlap ? 0 : Distance(GetTransform().Position(), info.Point);
}

void Sensor::DrawGizmos() {
    constexpr float MarkerSize = 0.05f;
    const Color color = Scan() ? Color::Red : Color::White;
    const Transform& transform = GetTransform();
    const Vector3 start = transform.Position();
    const Vector3 reach = transform.Forward() * maxDistance;
    switch (raycastType) {
        case Type::LineCast: DebugDraw::Line(start, start + reach, color); break;
        case Type::SphereCast: DebugDraw::Capsule(start, start + reach, raycastRadius, color); break;
        // This box is centred on the sensor, so it extends half of maxDistance ahead and half
        // behind. Returning here skips the markers, as an overlap has no hit point.
        case Type::CheckBox: return DebugDraw::Box(start, HalfExtents(maxDistance), transform.Rotation(), color);
        case Type::BoxCast:
        case Type::FullBoxCast:
            DebugDraw::Box(start + reach / 2, HalfExtents(maxDistance), transform.Rotation(), color);
            break;
        case Type::CurvedCast:
            for (int i = 0; i < Segments(); ++i) DebugDraw::Line(ArcPoint(i), ArcPoint(i + 1), color);
    }
    if (!_hit) return;
    for (const RaycastHit& hit : raycastType == Type::FullBoxCast ? std::span(hits) : std::span(&info, 1)) {
        DebugDraw::Sphere(hit.Point, MarkerSize, color);
        DebugDraw::Arrow(hit.Point, hit.Normal, color);
    }
}

std::optional<RaycastHit> Sensor::Cast() {
    const Vector3 start = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    // The box starts centred on the sensor and its front face has to stop at maxDistance, so half
    // its depth comes off the travel. With a reach of 1.2 and 12 slices the depth is 0.1 and the
    // travel 1.15, and the face ends at 1.15 + 0.05 = 1.2.
    const float boxTravel = maxDistance - SliceDepth() / 2;
    switch (raycastType) {
        case Type::LineCast: return Physics::Linecast(start, start + forward * maxDistance, Filter());
        case Type::BoxCast: return Physics::Sweep(Box(SliceDepth()), forward, boxTravel, Filter());
        case Type::SphereCast:
            return Physics::Sweep(QueryShape::Sphere(start, raycastRadius), forward, maxDistance, Filter());
        case Type::CurvedCast: return CastArc();
        case Type::FullBoxCast:
            hits = Physics::SweepAll(Box(SliceDepth()), forward, boxTravel, Filter());
            return hits.empty() ? std::nullopt : std::optional(hits[0]);
        default: return std::nullopt;
    }
}

std::optional<RaycastHit> Sensor::CastArc() const {
    for (int i = 0; i < Segments(); ++i) {
        // Segments are tried from the sensor onward, so a hit on an earlier part of the arc wins
        // over later ones.
        if (const auto hit = Physics::Linecast(ArcPoint(i), ArcPoint(i + 1), Filter())) return hit;
    }
    return std::nullopt;
}

Vector3 Sensor::HalfExtents(float depth) const {
    return Vector3(customThinDimension ? thinDimension : Vector2(raycastRadius, raycastRadius), depth) / 2;
}

QueryShape Sensor::Box(float depth) const {
    return QueryShape::Box(GetTransform().Position(), HalfExtents(depth), GetTransform().Rotation());
}

// The circle's centre lies one radius behind the sensor, so index 0 falls on the sensor itself:
// cos 0 - 1 and sin 0 are both 0. With the default three quarters of a turn and a radius of 0.5,
// the last point is 0.5 behind and 0.5 below it.
Vector3 Sensor::ArcPoint(int index) const {
    const Transform& transform = GetTransform();
    const float angle = arcAngle * index / Segments();
    return transform.Position() +
           (transform.Forward() * (std::cos(angle) - 1) + transform.Up() * std::sin(angle)) * radius;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
