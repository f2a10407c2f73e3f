#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4;

/// An axis-aligned box.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< half the size

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    constexpr Vector3 Size() const { return Extents * 2; }

    /// The surface counts as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The smallest axis-aligned box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    /// Grows just enough to hold the argument.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
