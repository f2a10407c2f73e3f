/*
 * Fits an orthographic box, seen along the sun's rays, around the ground ahead of the camera, and
 * tests bounds against that box to tell what matters to the shadow map.
 */
#include "engine/render/pipeline/SunShadow.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float LeadInRadii = 0.6f;
constexpr float HalfDepthInRadii = 3;

}  // namespace

SunShadow::SunShadow(Vector3 eye, Vector3 forward, Vector3 toSun, float radius, int mapSize)
    : _toSun(toSun), _radius(radius), _texelSize(2 * radius / mapSize), _mapSize(mapSize) {
    const Quaternion toSunSpace = Quaternion::LookRotation(-toSun).Inverse();
    // With a radius of 50 the middle lies 30 ahead of the eye, so little of the map is spent
    // behind it.
    Vector3 center = toSunSpace * (eye + forward * (radius * LeadInRadii));
    // Moving by whole texels keeps the edges of shadows from crawling.
    center.x = std::floor(center.x / _texelSize) * _texelSize;
    center.y = std::floor(center.y / _texelSize) * _texelSize;

    const float halfDepth = radius * HalfDepthInRadii;
    _view = Matrix4::FromTRS(-center, toSunSpace, Vector3::One);
    _viewProjection = Matrix4::Orthographic(-radius, radius, -radius, radius, -halfDepth, halfDepth) * _view;
}

Matrix4 SunShadow::WorldToMap() const {
    return Matrix4::FromTRS(Vector3::One / 2, Quaternion::Identity, Vector3::One / 2) * _viewProjection;
}

bool SunShadow::Covers(const Bounds& bounds) const {
    const Bounds seen = bounds.Transformed(_view);
    const Vector2 gap = Max(Abs(seen.Center) - seen.Extents, Vector3::Zero).XY();
    // Depth runs away from the sun, and just its far end is tested: a caster nearer the sun than
    // the box still counts, as the vertex shader presses it onto the near plane.
    return gap.LengthSquared() < _radius * _radius && seen.Min().z < _radius * HalfDepthInRadii;
}

Bounds SunShadow::ShadeOf(const Bounds& bounds) const {
    // Bounds already past the far end get a length of 0, and so shade just themselves.
    const float length = std::max(_radius * HalfDepthInRadii - _view.TransformPoint(bounds.Center).z, 0.0f);
    Bounds shade = bounds;
    shade.Encapsulate({bounds.Center - _toSun * length, bounds.Extents});
    return shade;
}

}  // namespace engine
