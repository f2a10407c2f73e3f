#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A column-major 4x4 matrix that multiplies column vectors: `a * b` applies b first.
struct Matrix4 {
    Vector4 Columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 Identity;

    /// Scales, then rotates, then moves.
    static Matrix4 FromTRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Projections take left-handed view space (z forward) to clip space with depth in -1..1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearDistance, float farDistance);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearDistance,
                                float farDistance);

    /// All zero if the matrix has no inverse, as with a scale of 0.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }
    /// Negative for a mirroring transform.
    float Determinant() const;

    constexpr Vector4 Row(int row) const {
        return {Columns[0][row], Columns[1][row], Columns[2][row], Columns[3][row]};
    }
    constexpr Vector3 Position() const { return Columns[3].XYZ(); }
    /// Sixteen floats, column after column.
    const float* Data() const { return &Columns[0].x; }

    constexpr Vector3 TransformVector(Vector3 v) const {
        return Columns[0].XYZ() * v.x + Columns[1].XYZ() * v.y + Columns[2].XYZ() * v.z;
    }
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Position(); }
    /// TransformPoint with the perspective divide.
    Vector3 ProjectPoint(Vector3 point) const;

    constexpr Vector4& operator[](int column) { return Columns[column]; }
    constexpr const Vector4& operator[](int column) const { return Columns[column]; }
    constexpr bool operator==(const Matrix4&) const = default;

    constexpr Vector4 operator*(Vector4 v) const {
        return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z + Columns[3] * v.w;
    }
    constexpr Matrix4 operator*(const Matrix4& first) const {
        return {{*this * first[0], *this * first[1], *this * first[2], *this * first[3]}};
    }
};

inline constexpr Matrix4 Matrix4::Identity{};

}  // namespace engine
