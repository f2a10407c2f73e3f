/*
 * Builds and reshapes meshes of flat polygons whose winding tells which way they face. New faces
 * pass through AddFace, which merges doubled corners and drops faces without area, so callers may
 * hand over degenerate ones. Corners are matched by place rather than by shared index: PlaceKey
 * groups them for smoothing and for closing seams. Normals and outward directions come from
 * ComputeNormals, which has to run after the shape is made and before faces are lifted along them.
 */
#include "bake/model/Mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <utility>

namespace bake {
namespace {

constexpr float SamePlace = 5e-5f;  // m

/// A corner is an ear if it turns the face's way and its triangle holds no other corner.
bool IsEar(const std::vector<Corner>& corners, size_t tip, glm::vec3 normal) {
    const size_t count = corners.size();
    const glm::vec3 a = corners[(tip + count - 1) % count].Position;
    const glm::vec3 b = corners[tip].Position;
    const glm::vec3 c = corners[(tip + 1) % count].Position;
    const auto inside = [&](glm::vec3 from, glm::vec3 to, glm::vec3 point) {
        return glm::dot(glm::cross(Direction(to - from), point - from), normal);
    };
    // The tip must stand out from its base by at least the tolerance, so straight and inward
    // corners are refused.
    if (inside(c, a, b) < SamePlace) return false;
    // Starts behind the next corner and stops before the previous one, so the ear's own corners
    // are not tested.
    for (size_t other = 2; other + 1 < count; ++other) {
        const glm::vec3 point = corners[(tip + other) % count].Position;
        // Corners on the triangle's border count as inside too.
        if (std::min({inside(a, b, point), inside(b, c, point), inside(c, a, point)}) > -SamePlace) return false;
    }
    return true;
}

Face FaceThrough(const Ring& points) {
    Face face;
    for (const glm::vec3 point : points) face.Corners.push_back(Corner::At(point));
    return face;
}

/// `places` is sorted by z. The fractions of the way from `a` to `b` at which one lies on the edge, in order.
std::vector<float> PlacesOnEdge(const Ring& places, glm::vec3 a, glm::vec3 b) {
    const float length = glm::distance(a, b);
    const glm::vec3 along = Direction(b - a);
    // The sorting allows a binary search for the lowest z that the edge can touch; the scan ends
    // at its highest.
    const auto first =
        std::ranges::lower_bound(places, std::min(a.z, b.z) - SamePlace, {}, [](glm::vec3 p) { return p.z; });
    std::vector<float> fractions;
    for (auto place = first; place != places.end() && place->z <= std::max(a.z, b.z) + SamePlace; ++place) {
        const float distance = glm::dot(*place - a, along);
        // Places within 0.2 mm of an end are left out, since they would only make slivers.
        if (distance < 4 * SamePlace || distance > length - 4 * SamePlace) continue;
        if (glm::distance(a + along * distance, *place) < SamePlace) fractions.push_back(distance / length);
    }
    std::ranges::sort(fractions);
    return fractions;
}

}  // namespace

// Fitted coordinates start out equal to the position.
Corner Corner::At(glm::vec3 position) {
    Corner corner;
    corner.Position = corner.Fitted = position;
    return corner;
}

Corner Corner::Between(const Corner& a, const Corner& b, float fraction) {
    const auto blend = [&](glm::vec3 Corner::*field) { return a.*field + (b.*field - a.*field) * fraction; };
    // The order must match the declaration of Corner's fields. Blended normals are not brought
    // back to unit length.
    return {blend(&Corner::Position), blend(&Corner::Normal), blend(&Corner::Outward), blend(&Corner::Fitted),
            blend(&Corner::Colour)};
}

// A vector along the face's normal, as long as its area. Summing a fan of signed triangles is
// right for concave faces too, since the excess cancels.
glm::vec3 Face::Area() const {
    glm::vec3 sum(0);
    for (size_t i = 2; i < Corners.size(); ++i)
        sum += glm::cross(Corners[i - 1].Position - Corners[0].Position, Corners[i].Position - Corners[0].Position);
    return sum / 2.0f;
}

glm::vec3 Face::Centre() const {
    glm::vec3 sum(0);
    for (const Corner& corner : Corners) sum += corner.Position;
    return sum / float(Corners.size());
}

void Face::Flip() {
    std::ranges::reverse(Corners);
    for (Corner& corner : Corners) corner.Normal = -corner.Normal;
}

void AddFace(Mesh& mesh, Face face) {
    const auto same = [](const Corner& a, const Corner& b) {
        return glm::distance(a.Position, b.Position) < SamePlace;
    };
    auto& corners = face.Corners;
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    // The list is a loop, so the last corner can also repeat the first.
    if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
    // The limit is 0.01 mm². Fewer than three corners have no area and are dropped here as well.
    if (glm::length(face.Area()) > 1e-8f) mesh.push_back(std::move(face));
}

void AddFace(Mesh& mesh, const Ring& points) {
    AddFace(mesh, FaceThrough(points));
}

void AddCap(Mesh& mesh, const Ring& points) {
    // Cleaned as one face first, so that Triangulated gets no doubled corners. The outline may be
    // concave.
    Mesh whole;
    AddFace(whole, points);
    for (const Face& face : whole) Append(mesh, Triangulated(face));
}

void AddSkin(Mesh& mesh, const std::vector<Ring>& rings, bool closedRings) {
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const size_t count = rings[r].size();
        // All rings need the same number of points. Open rings leave out the face that would join
        // the last point to the first.
        for (size_t i = 0; i + (closedRings ? 0 : 1) < count; ++i) {
            const size_t next = (i + 1) % count;
            AddFace(mesh, Ring{rings[r][i], rings[r][next], rings[r + 1][next], rings[r + 1][i]});
        }
    }
}

void Append(Mesh& mesh, Mesh more) {
    std::ranges::move(more, std::back_inserter(mesh));
}

void FaceOutwards(Mesh& mesh) {
    float volume = 0;
    // Adds up cones from each face to one point, which gives three times the enclosed volume,
    // negative if the faces look inwards. The mesh should be closed and consistently wound; an
    // empty one never reaches front().
    for (const Face& face : mesh) volume += glm::dot(face.Area(), face.Centre() - mesh.front().Centre());
    if (volume < 0) std::ranges::for_each(mesh, &Face::Flip);
}

void ComputeNormals(Mesh& mesh, float creaseDegrees) {
    // Collected in full first, because each corner needs the faces all around its place.
    std::map<std::array<int, 3>, std::vector<glm::vec3>> areasAt;
    for (const Face& face : mesh)
        for (const Corner& corner : face.Corners) areasAt[PlaceKey(corner.Position)].push_back(face.Area());

    // The margin lets rounding pass for faces exactly at the crease angle. At 30 degrees the limit
    // is 0.866: a neighbour tilted by 20 (0.940) is smoothed, one tilted by 45 (0.707) is not.
    const float leastCosine = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    for (Face& face : mesh) {
        const glm::vec3 own = Direction(face.Area());
        for (Corner& corner : face.Corners) {
            glm::vec3 smooth(0), all(0);
            for (const glm::vec3 area : areasAt[PlaceKey(corner.Position)]) {
                // Outward ignores creases and size, so it comes out the same for each face at the
                // place. The normal weighs faces by area, and only those within the crease angle.
                all += Direction(area);
                if (glm::dot(Direction(area), own) >= leastCosine) smooth += area;
            }
            // Areas that cancel out leave no direction, so the face's own is used.
            corner.Normal = Direction(smooth) == glm::vec3(0) ? own : Direction(smooth);
            corner.Outward = Direction(all);
        }
    }
}

void Transform(Mesh& mesh, const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. Its
    // determinant has the sign of the matrix's own.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(forNormals) < 0;
    for (Face& face : mesh) {
        // A mirror image turns the winding round, so reversing the corners keeps it in agreement
        // with the normals. Fitted coordinates are left as they are.
        if (mirrors) std::ranges::reverse(face.Corners);
        for (Corner& corner : face.Corners) {
            corner.Position = matrix * glm::vec4(corner.Position, 1);
            corner.Normal = Direction(forNormals * corner.Normal);
            corner.Outward = Direction(forNormals * corner.Outward);
        }
    }
}

// Only the ending counts: DoorLeft becomes DoorRight, and a name with neither ending stays.
std::string MirroredName(std::string name) {
    if (name.ends_with("Right")) return name.replace(name.size() - 5, 5, "Left");
    if (name.ends_with("Left")) return name.replace(name.size() - 4, 4, "Right");
    return name;
}

Mesh Mirrored(Mesh mesh) {
    Transform(mesh, glm::scale(glm::mat4(1), {-1, 1, 1}));
    for (Face& face : mesh) face.Part = MirroredName(face.Part);
    return mesh;
}

void CloseSeams(Mesh& mesh) {
    // One position for each part and place. Inner faces supply none, though they do receive
    // corners from the others below.
    std::map<std::pair<std::string, std::array<int, 3>>, glm::vec3> distinct;
    for (const Face& face : mesh)
        for (const Corner& corner : face.Corners)
            if (!face.Inner) distinct.try_emplace({face.Part, PlaceKey(corner.Position)}, corner.Position);
    std::map<std::string, Ring> placesOfPart;
    for (const auto& [key, place] : distinct) placesOfPart[key.first].push_back(place);
    // PlacesOnEdge searches by z and needs this order.
    for (auto& [part, places] : placesOfPart) std::ranges::sort(places, {}, [](glm::vec3 p) { return p.z; });

    // The faces are taken out and the mesh is filled anew, so no face is changed while the places
    // are looked up.
    for (Face& face : std::exchange(mesh, {})) {
        const std::vector<Corner> corners = std::exchange(face.Corners, {});
        for (size_t i = 0; i < corners.size(); ++i) {
            const Corner& next = corners[(i + 1) % corners.size()];
            face.Corners.push_back(corners[i]);
            // Adds a corner wherever another face of the same part has one along this edge, so
            // both sides share the same points. Its other properties are blended from the ends.
            for (const float fraction : PlacesOnEdge(placesOfPart[face.Part], corners[i].Position, next.Position))
                face.Corners.push_back(Corner::Between(corners[i], next, fraction));
        }
        AddFace(mesh, std::move(face));
    }
}

// Clips the ear with the shortest base first, which avoids slivers.
Mesh Triangulated(const Face& face) {
    const glm::vec3 normal = Direction(face.Area());
    std::vector<Corner> corners = face.Corners;
    Mesh triangles;
    // Each round removes one corner, so the loop ends even if the outline is faulty.
    while (corners.size() >= 3) {
        const size_t count = corners.size();
        const auto before = [&](size_t tip) -> const Corner& { return corners[(tip + count - 1) % count]; };
        const auto after = [&](size_t tip) -> const Corner& { return corners[(tip + 1) % count]; };
        // If no corner passes as an ear, the first is clipped.
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t tip = 0; tip < count; ++tip) {
            const float base = glm::distance(before(tip).Position, after(tip).Position);
            if (base >= shortest || !IsEar(corners, tip, normal)) continue;
            best = tip;
            shortest = base;
        }
        // AddFace may drop the triangle if it has no area; the corner is removed all the same.
        AddFace(triangles, Face{{before(best), corners[best], after(best)}, face.Material, face.Part, face.Inner});
        corners.erase(corners.begin() + std::ptrdiff_t(best));
    }
    return triangles;
}

glm::mat4 EulerRotation(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // A point is turned about z first, then x, then y.
    const glm::mat4 yawed = glm::rotate(glm::mat4(1), angles.y, {0, 1, 0});
    return glm::rotate(glm::rotate(yawed, angles.x, {1, 0, 0}), angles.z, {0, 0, 1});
}

std::array<int, 3> PlaceKey(glm::vec3 position) {
    // The odd offset keeps round recipe numbers away from the borders between keys.
    const glm::ivec3 key(glm::floor(glm::dvec3(position) * 1e4 + 0.437));
    return {key.x, key.y, key.z};
}

glm::vec3 Direction(glm::vec3 vector) {
    const float length = glm::length(vector);
    // Too short a vector gives zero instead of a division by zero; callers compare with zero to
    // notice it.
    return length > 1e-12f ? vector / length : glm::vec3(0);
}

}  // namespace bake
