#pragma once

#include <optional>

#include "engine/math/Ray.h"

namespace engine {

/// The points p with Dot(Normal, p) + Offset = 0.
struct Plane {
    Vector3 Normal = Vector3::Up;  ///< unit length
    float Offset = 0;

    static Plane Through(Vector3 point, Vector3 normal) {
        normal = normal.Normalized();
        return {normal, -Dot(normal, point)};
    }

    /// Positive on the side the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Dot(Normal, point) + Offset; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - Normal * SignedDistance(point); }

    /// How far along the ray the plane is met, from either side.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = Dot(Normal, ray.Direction);
        if (std::abs(approach) < 1e-8f) return std::nullopt;
        const float distance = -SignedDistance(ray.Origin) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace engine
