/*
 * Reduces a triangle mesh by collapsing vertices into their neighbours as long as the change stays
 * within the tolerances below. `Collapser` first welds corners by place into vertices, then keeps
 * three views in step: the triangles, the vertices of each triangle and the fan of triangles
 * around each vertex. A collapse is tested completely before anything is written, so a refusal
 * leaves the mesh as it was. Emptied triangles stay in the list until the end, because the views
 * refer to them by index.
 */
#include "bake/model/Simplify.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <map>
#include <optional>

namespace bake {
namespace {

constexpr float SurfaceTolerance = 0.003f;  // m
constexpr float SeamTolerance = 0.003f;     // m, where two looks meet
constexpr float RimTolerance = 0.0003f;     // m, on an open edge, which must go on meeting another part
// Compared with the distance between unit vectors, which for small angles is nearly the angle
// itself; about 4 degrees.
constexpr float NormalTolerance = 0.07f;    // radians
// A collapse changes the surroundings of its neighbours, so a vertex refused in one round may pass
// in the next.
constexpr int Rounds = 4;

float DistanceToSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
    // The clamp makes a point beyond an end count its distance to that end. If a and b coincide,
    // the result is the distance to a.
    const float along = glm::clamp(glm::dot(point - a, Direction(b - a)), 0.0f, glm::distance(a, b));
    return glm::distance(point, a + Direction(b - a) * along);
}

/// How much each corner of the triangle counts at `point`; one is negative if it lies outside.
glm::vec3 Weights(const Face& triangle, glm::vec3 point) {
    const glm::vec3 area = triangle.Area();
    const auto opposite = [&](size_t i) {
        return glm::dot(
            glm::cross(triangle.Corners[(i + 1) % 3].Position - point, triangle.Corners[(i + 2) % 3].Position - point),
            area);
    };
    // Each cross product is twice the area of a part triangle, hence the 2; the three weights add
    // up to 1. The triangle must have an area, which `Moved` checks before it calls this.
    return glm::vec3(opposite(0), opposite(1), opposite(2)) / (2 * glm::dot(area, area));
}

/// Merges one vertex after another into a neighbour.
class Collapser {
public:
    Collapser(Mesh& triangles, float longestEdge) : _triangles(triangles), _longestEdge(longestEdge) {
        std::map<std::array<int, 3>, size_t> vertexAt;
        for (size_t triangle = 0; triangle < triangles.size(); ++triangle) {
            auto& vertices = _verticesOf.emplace_back();
            for (size_t i = 0; i < 3; ++i) {
                const glm::vec3 place = triangles[triangle].Corners[i].Position;
                // The next free index is stored only if the place is new, so getting
                // `_places.size()` back marks a vertex that still has to be added.
                vertices[i] = vertexAt.try_emplace(PlaceKey(place), _places.size()).first->second;
                if (vertices[i] == _places.size()) {
                    _places.push_back(place);
                    _fans.emplace_back();
                }
                _fans[vertices[i]].push_back(triangle);
            }
        }
    }

    void Run() {
        for (int round = 0; round < Rounds; ++round)
            for (size_t vertex = 0; vertex < _places.size(); ++vertex)
                for (const size_t neighbour : NearestNeighbours(vertex))
                    if (TryCollapse(vertex, neighbour)) break;
        std::erase_if(_triangles, [](const Face& face) { return face.Corners.empty(); });
    }

private:
    /// 3 if the triangle does not touch the vertex.
    size_t Slot(size_t triangle, size_t vertex) const {
        return size_t(std::ranges::find(_verticesOf[triangle], vertex) - _verticesOf[triangle].begin());
    }

    const Corner& CornerAt(size_t triangle, size_t vertex) const {
        // The triangle must touch the vertex; otherwise the slot is 3, past the last corner.
        return _triangles[triangle].Corners[Slot(triangle, vertex)];
    }

    bool LookAlike(size_t a, size_t b, size_t vertex) const {
        // Corners are compared at the one vertex, since triangles that share it can still differ
        // there, as at a crease or a border between colours.
        const Corner &first = CornerAt(a, vertex), &second = CornerAt(b, vertex);
        return _triangles[a].Material == _triangles[b].Material && glm::distance(first.Colour, second.Colour) < 1e-3f &&
               glm::distance(Direction(first.Normal), Direction(second.Normal)) < 2 * NormalTolerance;
    }

    std::vector<size_t> TrianglesOnEdge(size_t from, size_t to) const {
        std::vector<size_t> triangles = _fans[from];
        // Two triangles are the normal case within a surface. An open edge has one, and an edge
        // that does not exist has none.
        std::erase_if(triangles, [&](size_t triangle) { return Slot(triangle, to) == 3; });
        return triangles;
    }

    std::vector<size_t> NearestNeighbours(size_t vertex) const {
        std::vector<size_t> neighbours;
        for (const size_t triangle : _fans[vertex])
            for (const size_t other : _verticesOf[triangle])
                if (other != vertex && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
        // Short edges are tried first. The stable sort keeps neighbours at equal distance in the
        // order found, so the result is repeatable.
        std::ranges::stable_sort(neighbours, {},
                                 [&](size_t other) { return glm::distance(_places[other], _places[vertex]); });
        return neighbours;
    }

    bool KeepsEdges(size_t from, size_t to) const {
        return std::ranges::all_of(NearestNeighbours(from), [&](size_t other) {
            if (other == to) return true;
            // Only an edge that the collapse would create is held to the longest length; one that
            // exists already may be longer.
            if (glm::distance(_places[other], _places[to]) > _longestEdge && TrianglesOnEdge(other, to).empty())
                return false;
            const std::vector<size_t> sides = TrianglesOnEdge(from, other);
            // An edge inside a uniform surface may move freely; how far the surface itself shifts
            // is tested in `Moved`.
            if (sides.size() == 2 && LookAlike(sides[0], sides[1], from)) return true;
            // A seam or rim may only be straightened. With `other` at (0, 0, 0), `to` at (2, 0, 0)
            // and `from` at (1, 0.002, 0), the distance is 0.002: enough for a seam, too much for
            // a rim.
            return DistanceToSegment(_places[from], _places[other], _places[to]) <
                   (sides.size() == 2 ? SeamTolerance : RimTolerance);
        });
    }

    /// The triangle with its corner moved, unless that would show.
    std::optional<Face> Moved(size_t triangle, size_t from, size_t to, const std::vector<size_t>& vanishing) const {
        // A vanishing triangle of the same look supplies the corner at `to`, so colour and normal
        // come from this side of a seam. Without one, the look would bleed across, and the
        // collapse is refused.
        const auto donor =
            std::ranges::find_if(vanishing, [&](size_t other) { return LookAlike(triangle, other, from); });
        if (donor == vanishing.end()) return std::nullopt;
        const Corner& old = CornerAt(triangle, from);
        Face moved = _triangles[triangle];
        const Corner& corner = moved.Corners[Slot(triangle, from)] = CornerAt(*donor, to);

        const glm::vec3 facing = Direction(moved.Area());
        // Rejects slivers, triangles that turn by more than about 26 degrees or flip over, and
        // those whose plane passes too far from the old place.
        if (glm::length(moved.Area()) < 1e-7f || glm::dot(facing, Direction(_triangles[triangle].Area())) < 0.9f ||
            std::abs(glm::dot(facing, old.Position - corner.Position)) > SurfaceTolerance ||
            glm::distance(old.Colour, corner.Colour) > 1e-3f)
            return std::nullopt;

        const glm::vec3 weights = Weights(moved, old.Position);
        const glm::mat3 normals(moved.Corners[0].Normal, moved.Corners[1].Normal, moved.Corners[2].Normal);
        // The normal is compared only if the new triangle lies over the old place, with a little
        // slack at its border; elsewhere another triangle covers it.
        const bool covers = std::min({weights.x, weights.y, weights.z}) > -0.05f;
        if (covers && glm::distance(Direction(normals * weights), Direction(old.Normal)) > NormalTolerance)
            return std::nullopt;
        return moved;
    }

    bool TryCollapse(size_t from, size_t to) {
        const std::vector<size_t> vanishing = TrianglesOnEdge(from, to);
        // If all triangles of the vertex lay on this edge, none would be left to take its place,
        // and a loose piece would disappear.
        if (vanishing.size() == _fans[from].size() || !KeepsEdges(from, to)) return false;
        std::vector<std::pair<size_t, Face>> changed;
        for (const size_t triangle : _fans[from]) {
            if (Slot(triangle, to) < 3) continue;
            std::optional<Face> moved = Moved(triangle, from, to, vanishing);
            if (!moved) return false;
            changed.emplace_back(triangle, std::move(*moved));
        }

        for (auto& [triangle, face] : changed) {
            _triangles[triangle] = std::move(face);
            // The slot has to be found while the triangle still lists `from`.
            _verticesOf[triangle][Slot(triangle, from)] = to;
            _fans[to].push_back(triangle);
        }
        // `vanishing` is a copy, so taking triangles out of the fans does not disturb this loop.
        // The third vertex of each triangle loses it too.
        for (const size_t triangle : vanishing) {
            _triangles[triangle].Corners.clear();
            for (const size_t vertex : _verticesOf[triangle]) std::erase(_fans[vertex], triangle);
        }
        // With an empty fan the vertex has no neighbours, so later rounds pass over it. Its entry
        // in `_places` stays, to keep the indices valid.
        _fans[from].clear();
        return true;
    }

    Mesh& _triangles;
    float _longestEdge;
    std::vector<glm::vec3> _places;                  ///< by vertex
    std::vector<std::vector<size_t>> _fans;          ///< by vertex: the triangles that touch it
    std::vector<std::array<size_t, 3>> _verticesOf;  ///< by triangle
};

}  // namespace

void Simplify(Mesh& triangles, float longestEdge) {
    // Expects faces of exactly three corners, which `FillPart` ensures by triangulating. The mesh
    // is changed in place.
    Collapser(triangles, longestEdge).Run();
}

}  // namespace bake
