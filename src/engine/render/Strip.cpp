/*
 * Turns a middle line into a flat ribbon, two vertices to a point and a quad between neighbours.
 * Fewer than two points add nothing.
 */
#include "engine/render/Strip.h"

#include <algorithm>

namespace engine {

void AddStrip(TriangleList& list, std::span<const StripPoint> points) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    Vector3 side;
    for (size_t i = 0; i <= last; ++i) {
        const StripPoint& point = points[i];
        const Vector3 along = points[std::min(i + 1, last)].Position - points[i > 0 ? i - 1 : 0].Position;
        // Where points coincide or the facing runs along the line, there is no sideways direction,
        // so the last one found is kept.
        if (const Vector3 across = Cross(point.Facing, along).Normalized(); across != Vector3::Zero) side = across;

        const float u = static_cast<float>(i) / last;
        const uint32_t left = list.AddVertex(point.Position - side * point.Width / 2, {u, 0}, point.Tint);
        list.AddVertex(point.Position + side * point.Width / 2, {u, 1}, point.Tint);
        // Each point adds its left vertex, then its right: in an empty list the second point has
        // left = 2, giving the quad 0, 2, 3, 1.
        if (i > 0) list.AddQuad(left - 2, left, left + 1, left - 1);
    }
}

}  // namespace engine
