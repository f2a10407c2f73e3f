#include "engine/math/Bounds.h"

#include "engine/math/Matrix4.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, Vector3::Zero});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = Abs(other.Center - Center) - Extents - other.Extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return engine::Max(Min(), engine::Min(point, Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    return {matrix.TransformPoint(Center),
            Abs(matrix[0].XYZ()) * Extents.x + Abs(matrix[1].XYZ()) * Extents.y + Abs(matrix[2].XYZ()) * Extents.z};
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, Vector3::Zero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
}

}  // namespace engine
