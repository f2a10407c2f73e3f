/*
 * Grows a convex hull point by point from a starting tetrahedron. Each point removes the triangles
 * it can see and is joined to the rim of the hole they leave, so the hull stays closed and wound
 * outwards throughout.
 */
#include "bake/model/ConvexHull.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>
#include <set>

namespace bake {
namespace {

using Triangle = std::array<size_t, 3>;

constexpr float Flat = 1e-5f;  // m

// Signed: positive on the side that the triangle's winding faces. A triangle without area gives 0.
float HeightAbove(const Ring& points, const Triangle& triangle, size_t point) {
    const glm::vec3 a = points[triangle[0]];
    return glm::dot(Direction(glm::cross(points[triangle[1]] - a, points[triangle[2]] - a)), points[point] - a);
}

std::vector<Triangle> LargeTetrahedron(const Ring& points) {
    std::vector<size_t> indices(points.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto farthest = [&](auto distance) { return std::ranges::max(indices, {}, distance); };
    const size_t a = 0;
    size_t b = farthest([&](size_t i) { return glm::distance(points[i], points[a]); });
    size_t c =
        farthest([&](size_t i) { return glm::length(glm::cross(points[b] - points[a], points[i] - points[a])); });
    const size_t d = farthest([&](size_t i) { return std::abs(HeightAbove(points, {a, b, c}, i)); });
    const float height = HeightAbove(points, {a, b, c}, d);
    if (std::abs(height) < Flat) return {};
    // The fourth point must lie behind the base for the base to face outwards; the other three
    // triangles then run along its edges in reverse.
    if (height > 0) std::swap(b, c);
    return {{a, b, c}, {b, a, d}, {c, b, d}, {a, c, d}};
}

}  // namespace

Mesh ConvexHull(const Ring& points) {
    if (points.size() < 4) return {};
    std::vector<Triangle> hull = LargeTetrahedron(points);
    for (size_t point = 0; point < points.size(); ++point) {
        std::set<std::pair<size_t, size_t>> seenEdges;
        std::erase_if(hull, [&](const Triangle& triangle) {
            // Points inside the hull, on it or repeated see no triangle and change nothing.
            if (HeightAbove(points, triangle, point) <= Flat) return false;
            for (size_t i = 0; i < 3; ++i) seenEdges.emplace(triangle[i], triangle[(i + 1) % 3]);
            return true;
        });
        // An edge whose reverse was also removed lay within the hole. The rest form its rim and
        // keep their direction, which keeps the winding.
        for (const auto& [from, to] : seenEdges)
            if (!seenEdges.contains({to, from})) hull.push_back({from, to, point});
    }
    Mesh mesh;
    for (const auto& [a, b, c] : hull) AddFace(mesh, Ring{points[a], points[b], points[c]});
    return mesh;
}

}  // namespace bake
