/*
 * Builds collision geometry, either one convex solid or a tree of triangles, and answers rays,
 * sweeps, overlaps, nearest points and mass properties in its local space. The factories fill in
 * the bounds and, for cuboids and hulls with volume, the planes of the faces. Queries choose their
 * method by what is there: the tree, the planes, or else the general tests on convex solids.
 * `Hull` and `Triangles` return null when the input leaves nothing usable, so their callers have
 * to check.
 */
#include "engine/physics/simulation/Geometry.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/simulation/BulletMath.h"

namespace engine::simulation {
namespace {

// Lies outside the given points, unlike a cuboid's skin, which is cut out of its size. The planes
// that rays are tested against leave it out.
constexpr float HullSkin = 0.01f;
constexpr size_t MaxExactHullPoints = 64;

/// Empty if any of them is not finite.
std::vector<Vector3> Scaled(std::span<const Vector3> points, Vector3 scale) {
    std::vector<Vector3> scaled;
    scaled.reserve(points.size());
    for (const Vector3 point : points) {
        // Tested after scaling, so that a product that overflows is caught as well.
        if (!scaled.emplace_back(Scale(point, scale)).IsFinite()) return {};
    }
    return scaled;
}

/// The directions from the centre of a cube to a 5 x 5 grid on each of its faces.
template <class Function>
void ForEachSampleDirection(Function visit) {
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            for (int z = -2; z <= 2; ++z) {
                // Keeps the shell of the grid: 125 points less the inner 27 leaves 98 directions.
                if (std::max({std::abs(x), std::abs(y), std::abs(z)}) == 2) visit(Vector3(x, y, z));
            }
        }
    }
}

/// The outermost of many points. Dented bodywork is rebuilt in mid-crash, so this has to be quick.
std::vector<Vector3> Outermost(std::span<const Vector3> points) {
    if (points.size() <= MaxExactHullPoints) return {points.begin(), points.end()};

    const Convex cloud{.Points = points};
    // The lower limit keeps a flat cloud from dividing by zero below.
    const Vector3 extents = Max(cloud.Bounds().Extents(), Vector3::One * HullSkin);
    // Weighs long and short axes alike. With half extents of 2 and 0.5, the direction (1, 1)
    // becomes (0.5, 2), and either axis then contributes up to 1 to the reach. Without this, the
    // long axis would decide most picks.
    const Vector3 stretch(1 / extents.x, 1 / extents.y, 1 / extents.z);
    std::vector<Vector3> outermost;
    ForEachSampleDirection([&](Vector3 direction) { outermost.push_back(cloud.Support(Scale(direction, stretch))); });
    return outermost;
}

btConvexHullComputer ComputeHull(const std::vector<Vector3>& points) {
    btConvexHullComputer hull;
    // Reads the vectors in place, so there must be at least one point, and x, y and z must be the
    // first three floats of a `Vector3`.
    hull.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);
    // The computer rounds to a grid; the given points are exact.
    for (int i = 0; i < hull.vertices.size(); ++i) hull.vertices[i] = ToBullet(points[hull.original_vertex_index[i]]);
    return hull;
}

void ForEachTriangleOfFace(const btConvexHullComputer& hull, int face, Visitor<const Triangle&> visit) {
    const auto* edge = &hull.edges[hull.faces[face]];
    const int first = edge->getSourceVertex();
    // Fans out from the first corner: corners 0, 1, 2, 3 give the triangles 0 1 2 and 0 2 3. The
    // edge that leads back to the first corner ends it.
    for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace()) {
        visit({{FromBullet(hull.vertices[first]), FromBullet(hull.vertices[edge->getSourceVertex()]),
                FromBullet(hull.vertices[edge->getTargetVertex()])}});
    }
}

// The length is the triangle's area and the direction its normal, so a sum over a face lets large
// triangles outweigh slivers.
Vector3 AreaVector(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.Corners;
    return Cross(b - a, c - a) / 2;
}

}  // namespace

std::unique_ptr<Geometry> Geometry::FromSolid(Kind kind, const Convex& solid) {
    auto geometry = std::make_unique<Geometry>();
    geometry->_kind = kind;
    // Copies the view of a hull's points, not the points; `Hull` redirects it to storage of its
    // own.
    geometry->_solid = solid;
    geometry->_bounds = solid.Bounds();
    return geometry;
}

std::unique_ptr<Geometry> Geometry::Cuboid(Vector3 center, Vector3 halfExtents) {
    auto geometry = FromSolid(Kind::Cuboid, Convex::Cuboid({center}, halfExtents));
    // Uses the full size, not the core's. A centre of 1 and a half extent of 2 along x give the
    // planes x <= 3 and -x <= 1.
    for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
        const float half = Dot(axis, Abs(halfExtents));
        geometry->_faces.push_back({axis, Dot(axis, center) + half});
        geometry->_faces.push_back({-axis, -Dot(axis, center) + half});
    }
    return geometry;
}

std::unique_ptr<Geometry> Geometry::Sphere(Vector3 center, float radius) {
    return FromSolid(Kind::Round, Convex::Sphere(center, radius));
}

std::unique_ptr<Geometry> Geometry::Capsule(Vector3 first, Vector3 second, float radius) {
    return FromSolid(Kind::Round, Convex::Capsule(first, second, radius));
}

std::unique_ptr<Geometry> Geometry::Hull(std::span<const Vector3> points, Vector3 scale) {
    const std::vector<Vector3> scaled = Scaled(points, scale);
    // Covers both an empty input and one with a point that is not finite.
    if (scaled.empty()) return nullptr;
    const btConvexHullComputer hull = ComputeHull(Outermost(scaled));
    // A lone point or a line is refused; a flat polygon is accepted.
    if (hull.vertices.size() < 3) return nullptr;

    Vector3 centroid;
    // The mean of the corners, not the centre of mass. Storing the corners relative to it puts the
    // solid's position in their midst, where the distance tests take their first guess from.
    for (int i = 0; i < hull.vertices.size(); ++i) centroid += FromBullet(hull.vertices[i]) / hull.vertices.size();
    std::vector<Vector3> corners;
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]) - centroid);

    auto geometry = FromSolid(Kind::Hull, {.Pose = {centroid}, .Points = corners, .Skin = HullSkin});
    geometry->_hullPoints = std::move(corners);
    // The view has to cover the member, because the local vector ends with this call.
    geometry->_solid.Points = geometry->_hullPoints;
    // Fewer than four faces cannot enclose a volume. Such a hull gets no planes, and its rays go
    // through the general sweep instead.
    const bool isFlat = hull.faces.size() < 4;
    for (int face = 0; face < hull.faces.size() && !isFlat; ++face) {
        Vector3 area;
        ForEachTriangleOfFace(hull, face, [&](const Triangle& triangle) { area += AreaVector(triangle); });
        // A face with next to no area has no dependable normal.
        if (area.Length() < 1e-10f) continue;
        const Vector3 normal = area / area.Length();
        // The offset comes from the farthest corner of the whole hull, so that no corner sticks
        // out through the plane despite rounding.
        geometry->_faces.push_back({normal, Dot(normal, geometry->_solid.Support(normal))});
    }
    return geometry;
}

std::unique_ptr<Geometry> Geometry::Triangles(std::span<const Vector3> points, std::span<const uint32_t> indices,
                                              Vector3 scale) {
    std::vector<Vector3> vertices = Scaled(points, scale);
    // An odd number of negative scales turns triangles inside out. Swapping the last two corners
    // below restores which side is the front.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array corners{indices[i], indices[i + 1 + isMirrored], indices[i + 2 - isMirrored]};
        // Also the way out when `Scaled` returned nothing, as no index is then in range.
        if (std::max({corners[0], corners[1], corners[2]}) >= vertices.size()) return nullptr;
        const Triangle triangle{{vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]}};
        // Slivers are dropped because they have no usable normal.
        if (AreaVector(triangle).Length() > 1e-8f) kept.insert(kept.end(), corners.begin(), corners.end());
    }
    if (kept.empty()) return nullptr;

    auto geometry = std::make_unique<Geometry>();
    // Has to come before the next line, which moves the vertices away.
    geometry->_bounds = Convex{.Points = vertices}.Bounds();
    geometry->_mesh = std::make_unique<TriangleTree>(std::move(vertices), std::move(kept));
    return geometry;
}

Convex Geometry::Solid(const Frame& pose) const {
    Convex solid = _solid;
    solid.Pose = pose * _solid.Pose;
    return solid;
}

float Geometry::Volume() const {
    // A cylinder of length 2h plus a ball, with h the core's half length. At h = 0 this is the
    // ball's 4/3 pi r^3.
    if (_kind == Kind::Round) return Pi * _solid.Skin * _solid.Skin * (2 * _solid.HalfExtents.y + _solid.Skin * 4 / 3);
    // Other kinds count as their bounding box, which overstates a hull that does not fill it.
    const Vector3 size = _bounds.Extents() * 2;
    return size.x * size.y * size.z;
}

// Holds for a mass of 1 around the geometry's own centre, and keeps the diagonal alone. A box with
// half extents (1, 2, 3) has the spread (1/3, 4/3, 3), so around x it gives 4/3 + 3.
Vector3 Geometry::Inertia(Quaternion rotation) const {
    // The mean square distance of the mass along each axis: a third of the extent's for a box, a fifth for a ball.
    Vector3 spread = Scale(_bounds.Extents(), _bounds.Extents()) / 3;
    if (_kind == Kind::Round) {
        const float length = _solid.HalfExtents.y + _solid.Skin;
        // Treats a capsule as an ellipsoid of the same length and width.
        spread = Vector3(_solid.Skin * _solid.Skin, length * length, _solid.Skin * _solid.Skin) / 5;
        rotation *= _solid.Pose.Rotation;
    }
    Vector3 turned;
    for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
        // Squared components carry the spread over to the turned axes: after a quarter turn around
        // z, what lay along y counts for x.
        turned += Scale(rotation * axis, rotation * axis) * Dot(spread, axis);
    }
    return {turned.y + turned.z, turned.x + turned.z, turned.x + turned.y};
}

float Geometry::InnerRadius() const {
    // The radius of a ball or capsule, and just the thin skin of a flat hull.
    if (_faces.empty()) return _solid.Skin;
    float radius = Infinity;
    // The distance to the nearest plane limits a ball around the centroid that stays inside.
    for (const Face& face : _faces) radius = std::min(radius, face.Offset - Dot(face.Normal, Centroid()));
    return radius;
}

std::optional<Touch> Geometry::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    if (_mesh) return RaycastMesh(origin, direction, maxDistance);
    if (!_faces.empty()) return RaycastFaces(origin, direction, maxDistance);

    const auto touch = simulation::Sweep(Convex::Sphere(origin, 0), direction, maxDistance, _solid);
    // A start inside or touching travels 0 and is no hit.
    return touch && touch->Distance > 0 ? touch : std::nullopt;
}

std::optional<Touch> Geometry::RaycastFaces(Vector3 origin, Vector3 direction, float maxDistance) const {
    Touch entry{.Distance = -Infinity};
    float exit = maxDistance;
    // The ray is inside after the last plane it enters through and before the first it leaves
    // through. For a box from -1 to 1 and a ray from x = -3 along +x, it enters at 2 and leaves at
    // 4. Starting inside makes the entry negative, which is a miss.
    for (const Face& face : _faces) {
        const float height = Dot(face.Normal, origin) - face.Offset;
        const float descent = -Dot(face.Normal, direction);
        // Runs parallel to this plane on its outer side, so it can never get in.
        if (descent == 0 && height > 0) return std::nullopt;
        if (descent < 0) exit = std::min(exit, height / descent);
        if (descent > 0 && height / descent > entry.Distance) entry = {{}, face.Normal, height / descent};
    }
    if (entry.Distance < 0 || entry.Distance > exit) return std::nullopt;
    entry.Point = origin + direction * entry.Distance;
    return entry;
}

std::optional<Touch> Geometry::RaycastMesh(Vector3 origin, Vector3 direction, float maxDistance) const {
    std::optional<Touch> nearest;
    _mesh->ForEachAlong({origin, origin}, direction * maxDistance, [&](const Triangle& triangle) {
        // Needs no unit length, since the length cancels out in the division below.
        const Vector3 area = AreaVector(triangle);
        const float descent = -Dot(area, direction);
        // Triangles are hit from the front only; rays from behind or along them pass.
        if (descent <= 0) return;
        const float distance = Dot(area, origin - triangle.Corners[0]) / descent;
        const Vector3 point = origin + direction * distance;
        if (distance < 0 || distance > maxDistance || !triangle.Covers(point)) return;
        nearest = {point, triangle.Normal(), distance};
        // Shortens the ray, so that triangles farther away fail the distance test, in whatever
        // order they come.
        maxDistance = distance;
    });
    return nearest;
}

std::optional<Touch> Geometry::Sweep(const Convex& moving, Vector3 direction, float maxDistance) const {
    if (!_mesh) return simulation::Sweep(moving, direction, maxDistance, _solid);

    std::optional<Touch> nearest;
    _mesh->ForEachAlong(moving.Bounds(), direction * maxDistance, [&](const Triangle& triangle) {
        const Vector3 normal = triangle.NormalTowards(moving.Pose.Position);
        const float descent = std::max(0.0f, -Dot(normal, direction));
        // A cheap way out before the costly sweep: at a descent of 0.5 with 4 m left, a gap of
        // more than 2 m cannot close.
        if (triangle.Clearance(moving, normal) > descent * maxDistance) return;
        if (const auto touch = simulation::Sweep(moving, direction, maxDistance, triangle.AsConvex())) {
            // Of several that it starts on, the one most in the way tells the caller most.
            if (nearest && touch->Distance == maxDistance && Dot(touch->Normal - nearest->Normal, direction) > 0)
                return;
            nearest = touch;
            // Later triangles have to be met at least as early to count.
            maxDistance = touch->Distance;
        }
    });
    return nearest;
}

bool Geometry::Overlaps(const Convex& convex) const {
    if (!_mesh) return Overlap(convex, _solid.Near(convex.Bounds()));

    bool overlaps = false;
    _mesh->ForEachIn(convex.Bounds(), [&](const Triangle& triangle) {
        // Once one overlap is found, the remaining triangles skip both tests. The plane's
        // clearance comes first, as it spares most of the costlier solid tests.
        overlaps = overlaps || (triangle.Clearance(convex, triangle.NormalTowards(convex.Pose.Position)) <= 0 &&
                                Overlap(convex, triangle.AsConvex()));
    });
    return overlaps;
}

Vector3 Geometry::ClosestPoint(Vector3 point) const {
    // Clamping suffices because a cuboid is never rotated in its local space.
    if (IsCuboid()) return Max(_bounds.Low, Min(point, _bounds.High));

    const Convex probe = Convex::Sphere(point, 0);
    Touch nearest{.Distance = Infinity};
    const auto consider = [&](const Convex& solid) {
        if (const Touch touch = Measure(probe, solid); touch.Distance < nearest.Distance) nearest = touch;
    };
    if (_mesh) {
        // Visits the whole mesh, so the cost grows with its number of triangles.
        ForEachTriangle([&](const Triangle& triangle) { consider(triangle.AsConvex()); });
    } else {
        consider(_solid);
    }
    // A point inside or on the surface is its own closest point.
    return nearest.Distance <= 0 ? point : nearest.Point;
}

void Geometry::ForEachTriangle(Visitor<const Triangle&> visit) const {
    if (_mesh) return _mesh->ForEachIn(_bounds, visit);

    std::vector<Vector3> points;
    if (_kind == Kind::Round) {
        // Samples the round surface at 98 points, so the triangles run slightly inside the true
        // shape.
        ForEachSampleDirection(
            [&](Vector3 out) { points.push_back(_solid.Support(out) + out.Normalized() * _solid.Skin); });
    } else {
        // Takes a cuboid at its full size, as its core alone would come out smaller by the skin. A
        // hull is shown without its skin.
        const Convex sharp = IsCuboid() ? Convex{.Pose = _solid.Pose, .HalfExtents = _bounds.Extents()} : _solid;
        sharp.ForEachCorner([&](Vector3 corner) { points.push_back(corner); });
    }
    const btConvexHullComputer hull = ComputeHull(points);
    for (int face = 0; face < hull.faces.size(); ++face) ForEachTriangleOfFace(hull, face, visit);
}

}  // namespace engine::simulation
