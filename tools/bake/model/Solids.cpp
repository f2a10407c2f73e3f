/*
 * Turns a recipe's shape entry into a mesh, and ends with a table that pairs each shape's key with
 * its builder. Round shapes draw a profile of radius and height and hand it to Turned; extrusions,
 * lofts and tubes stack rings and hand them to Capped; box, blob and hull collect points and leave
 * the faces to ConvexHull. The builders keep nothing between calls, so each mesh depends on its
 * entry alone.
 */
#include "bake/model/Solids.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/model/ConvexHull.h"
#include "bake/model/Outline.h"
#include "bake/model/Shell.h"
#include "bake/recipe/Curve.h"

namespace bake {
namespace {

// The order must match the list in ReadAxis, whose choice is cast straight to this type.
enum class Axis { X, Y, Z };

Axis ReadAxis(const Value& shape, Axis fallback) {
    return shape["axis"] ? Axis(shape["axis"].Choice({"x", "y", "z"})) : fallback;
}

/// Outlines are drawn as seen from the side (z, y), from above (x, z) or from behind (x, y).
Ring Placed(const Outline& outline, Axis axis, float along) {
    Ring ring;
    for (const glm::vec2 p : outline)
        ring.push_back(axis == Axis::X   ? glm::vec3(along, p.y, p.x)
                       : axis == Axis::Y ? glm::vec3(p.x, along, p.y)
                                         : glm::vec3(p, along));
    return ring;
}

// Skins neighbouring rings point to point, so they need equally many points in the same order. The
// first cap is reversed because the two ends look opposite ways; FaceOutwards then settles the
// mesh, so callers may stack rings in either direction.
Mesh Capped(const std::vector<Ring>& rings) {
    Mesh mesh;
    AddSkin(mesh, rings, true);
    AddCap(mesh, {rings.front().rbegin(), rings.front().rend()});
    AddCap(mesh, rings.back());
    FaceOutwards(mesh);
    return mesh;
}

// The fault is reported at the list itself, before a caller can use a path that is too short.
Ring ReadPath(const Value& list, size_t least) {
    Ring path;
    for (const Value& point : list.Items()) path.push_back(point.Vec3());
    if (path.size() < least) list.Fail("too few points");
    return path;
}

/// `profile` holds (radius, height); walking up it, the outside is the side away from the axis.
Mesh Turned(const Value& shape, const Outline& profile) {
    const int sides = shape["sides"].Integer(12, 1, 256);
    const glm::vec2 arc = glm::radians(shape["arc"].Vec2({0, 360}));
    const Axis axis = ReadAxis(shape, Axis::Y);
    std::vector<Ring> rings;
    for (const glm::vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        // One point more than there are sides, so that a partial arc has both its edges: 4 sides
        // over 0 to 360 give 0, 90, 180, 270 and 360 degrees. The seam point is thus already in
        // the ring, and AddSkin gets false where Capped passes true.
        for (int i = 0; i <= sides; ++i) {
            const float angle = glm::mix(arc.x, arc.y, float(i) / float(sides));
            const float c = point.x * std::cos(angle), s = point.x * std::sin(angle);
            // All three mappings have the same handedness, so one profile direction gives outward
            // faces on every axis. Swapping two components or dropping the minus would turn the
            // faces of that axis inside out, as FaceOutwards is not called here.
            ring.push_back(axis == Axis::X   ? glm::vec3(point.y, c, s)
                           : axis == Axis::Y ? glm::vec3(s, point.y, c)
                                             : glm::vec3(-s, c, point.y));
        }
    }
    Mesh mesh;
    AddSkin(mesh, rings, false);
    return mesh;
}

Mesh Lathe(const Value& shape) {
    Outline profile;
    for (const Value& point : shape["lathe"].Items()) profile.push_back(point.Vec2());
    return Turned(shape, profile);
}

Mesh Cylinder(const Value& shape) {
    const glm::vec2 size = shape["cylinder"].Vec2();
    const float bottom = size.x, top = bottom * shape["taper"].Number(1), half = size.y / 2;
    const float bevel = shape["bevel"].Number(0);
    // The profile starts and ends on the axis, which closes both ends without caps. Radius 1,
    // height 2, taper 0.5 and bevel 0.1 give (0, -1), (0.9, -1), (1, -0.9), (0.5, 0.9), (0.4, 1),
    // (0, 1). The clamp keeps a top narrower than its bevel from crossing the axis.
    return Turned(shape, {{0, -half},
                          {bottom - bevel, -half},
                          {bottom, bevel - half},
                          {top, half - bevel},
                          {std::max(top - bevel, 0.0f), half},
                          {0, half}});
}

Mesh Cone(const Value& shape) {
    const glm::vec2 size = shape["cone"].Vec2();
    return Turned(shape, {{0, -size.y / 2}, {size.x, -size.y / 2}, {0, size.y / 2}});
}

Mesh Torus(const Value& shape) {
    const glm::vec2 radii = shape["torus"].Vec2();
    const int rings = shape["rings"].Integer(6, 3, 64);
    Outline profile;
    // The last point repeats the first, which closes the tube's own circle. It starts at the
    // outermost point and goes up, as Turned expects of an outside.
    for (int i = 0; i <= rings; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / float(rings);
        profile.emplace_back(radii.x + radii.y * std::cos(angle), radii.y * std::sin(angle));
    }
    return Turned(shape, profile);
}

Mesh Sphere(const Value& shape) {
    // By default half as many rings as sides, rounded up: 12 sides give 6 rings, 7 give 4.
    const int rings = shape["rings"].Integer((shape["sides"].Integer(12, 3, 256) + 1) / 2, 2, 128);
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = glm::pi<float>() * float(i) / float(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    Mesh mesh = Turned(shape, profile);
    // The unit sphere is scaled after it has been turned, so the three radii belong to x, y and z
    // whatever `axis` says.
    Transform(mesh, glm::scale(glm::mat4(1), shape["sphere"].Vec3()));
    return mesh;
}

/// Evenly spread points on a spiral give the irregular triangles that suit rocks and foliage.
Mesh Blob(const Value& shape) {
    constexpr float GoldenAngle = 2.399963f;
    const int count = shape["points"].Integer(20, 4, 2000);
    const glm::vec3 radii = shape["blob"].Vec3();
    Ring points;
    for (int i = 0; i < count; ++i) {
        // Heights are the middles of equal slices, so no point falls on a pole: 20 points run from
        // 0.95 down to -0.95.
        const float y = 1 - (2 * float(i) + 1) / float(count), angle = GoldenAngle * float(i);
        const float radius = std::sqrt(1 - y * y);
        points.push_back(radii * glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle)));
    }
    return ConvexHull(points);
}

Mesh Box(const Value& shape) {
    const glm::vec3 half = shape["box"].Vec3() / 2.0f;
    const glm::vec2 taper = shape["taper"].Vec2({1, 1});
    // A bevel beyond the smallest half size would push points across the centre.
    const float bevel = std::min({shape["bevel"].Number(0), half.x, half.y, half.z});
    Ring points;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // Each corner becomes three points, each at full size along one axis and drawn in by the
        // bevel along the others. Half size 1 and bevel 0.1 give (1, 0.9, 0.9), (0.9, 1, 0.9) and
        // (0.9, 0.9, 1). Without a bevel the three coincide, so ConvexHull receives duplicates.
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 point = half - bevel;
            point[axis] = half[axis];
            points.push_back(point * sign);
        }
    }
    Mesh mesh = ConvexHull(points);
    for (Face& face : mesh) {
        for (Corner& corner : face.Corners) {
            // The blend runs from 0 at the bottom to 1 at the top, so the base keeps its size and
            // only the top takes the full taper; its second number acts on z.
            const glm::vec2 scale = glm::mix(glm::vec2(1), taper, corner.Position.y / half.y / 2 + 0.5f);
            corner.Position *= glm::vec3(scale.x, 1, scale.y);
        }
    }
    return mesh;
}

Mesh Hull(const Value& shape) {
    Ring points = ReadPath(shape["hull"], 3);
    // The loop walks a copy, since appending to the list being walked would invalidate its
    // iterators. Points at x = 0 are mirrored onto themselves and occur twice.
    if (shape["symmetric"].Flag())
        for (const glm::vec3 point : Ring(points)) points.emplace_back(-point.x, point.y, point.z);
    return ConvexHull(points);
}

Mesh Polygon(const Value& shape) {
    Mesh mesh;
    AddCap(mesh, ReadPath(shape["polygon"], 3));
    return mesh;
}

Mesh Extrude(const Value& shape) {
    const Outline outline = ReadOutline(shape["extrude"]);
    const Axis axis = ReadAxis(shape, Axis::Z);
    const float half = shape["depth"].Number() / 2;
    // Keeps the two middle rings from passing each other. Depth 1 and bevel 0.1 place the rings at
    // -0.5, -0.4, 0.4 and 0.5; a bevel of half the depth makes the middle ones meet at 0.
    const float bevel = std::min(shape["bevel"].Number(0), half);
    const Outline end = Inset(outline, bevel);
    return Capped({Placed(end, axis, -half), Placed(outline, axis, bevel - half), Placed(outline, axis, half - bevel),
                   Placed(end, axis, half)});
}

Mesh Loft(const Value& shape) {
    const Axis axis = ReadAxis(shape, Axis::Z);
    std::vector<Ring> rings;
    for (const Value& station : shape["loft"].Steps()) {
        station.Allow({"at", "outline", "scale", "offset"});
        Outline outline = ReadOutline(station["outline"] ? station["outline"] : shape["outline"]);
        // Scale comes before offset, so it does not stretch the offset: (1, 2) with scale (2, 1)
        // and offset (0, 1) becomes (2, 3).
        for (glm::vec2& point : outline) point = point * station["scale"].Vec2({1, 1}) + station["offset"].Vec2({0, 0});
        rings.push_back(Placed(outline, axis, station["at"].Number()));
        if (rings.back().size() != rings.front().size())
            station.Fail("all outlines of a loft need equally many points");
    }
    if (rings.size() < 2) shape.Fail("a loft needs two stations");
    return Capped(rings);
}

Mesh Tube(const Value& shape) {
    const Ring path =
        Rounded(ReadPath(shape["tube"], 2), shape["round"].Number(0), shape["steps"].Integer(3, 1, 32), false);
    const Curve radius(shape["radius"]);
    const int sides = shape["sides"].Integer(6, 3, 64);
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    // Equal neighbouring distances mean a segment without length, which has no direction to aim a
    // ring along. Ruling them out also keeps the total length, a divisor below, above zero.
    if (std::ranges::adjacent_find(distances) != distances.end()) shape.Fail("a tube's path repeats a point");

    // Each ring's frame is the last one's, turned as little as possible, so that the tube does not twist.
    glm::quat frame(1, 0, 0, 0);
    std::vector<Ring> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        // The indices are clamped, so at either end of the path one of the two differences is zero
        // and Direction has to cope with it. In between, the sum of both directions sets the ring
        // halfway through the bend.
        const glm::vec3 arriving = Direction(path[i] - path[i > 0 ? i - 1 : i]);
        const glm::vec3 leaving = Direction(path[std::min(i + 1, path.size() - 1)] - path[i]);
        frame = glm::normalize(glm::quat(frame * glm::vec3(0, 0, 1), Direction(arriving + leaving)) * frame);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step puts flat sides, not corners, along the frame's axes: 4 sides start at
            // 45 degrees.
            const float angle = glm::two_pi<float>() * (float(side) + 0.5f) / float(sides);
            const glm::vec3 spoke = frame * glm::vec3(std::cos(angle), std::sin(angle), 0);
            // The radius curve runs over the share of the length covered, from 0 to 1: with
            // segments of 1 and 3, the middle point reads it at 0.25.
            ring.push_back(path[i] + spoke * radius(distances[i] / distances.back()));
        }
    }
    return Capped(rings);
}

}  // namespace

std::span<const Solid> Solids() {
    // Static, so that the returned span stays valid. The keys of a loft's stations are not listed,
    // as Loft checks them itself.
    static const Solid solids[] = {
        {"box", {"bevel", "taper"}, Box},
        {"cylinder", {"bevel", "taper", "sides", "axis", "arc"}, Cylinder},
        {"cone", {"sides", "axis"}, Cone},
        {"sphere", {"sides", "rings", "axis", "arc"}, Sphere},
        {"torus", {"sides", "rings", "axis", "arc"}, Torus},
        {"blob", {"points"}, Blob},
        {"lathe", {"sides", "axis", "arc"}, Lathe},
        {"extrude", {"depth", "bevel", "axis"}, Extrude},
        {"loft", {"outline", "axis"}, Loft},
        {"tube", {"radius", "sides", "round", "steps"}, Tube},
        {"hull", {"symmetric"}, Hull},
        {"polygon", {}, Polygon},
        {"shell", {}, [](const Value& shape) { return BuildShell(shape["shell"]); }},
    };
    return solids;
}

}  // namespace bake
