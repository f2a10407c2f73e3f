#include "engine/render/Sightline.h"

#include <algorithm>
#include <array>

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshTree.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"

namespace engine {
namespace {

/// Whether the line, up to `length` from its start, passes through the box.
bool Crosses(const Ray& ray, float length, const Bounds& box) {
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.Origin[axis];
        const float low = box.Min()[axis];
        const float high = box.Max()[axis];
        const float step = ray.Direction[axis];
        if (std::abs(step) < 1e-9f) {
            if (start < low || start > high) return false;
            continue;
        }
        float near = (low - start) / step;
        float far = (high - start) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Whether `object` is `except` or lies below it.
bool Excepted(const SceneObject& object, const SceneObject* except) {
    for (const Transform* each = &object.GetTransform(); except && each; each = each->Parent().Get()) {
        if (&each->GetSceneObject() == except) return true;
    }
    return false;
}

/// Whether a placement mirrors what it places: that turns a triangle's corners round, and the renderer culls the
/// other side for it.
bool Mirrors(const Matrix4& toWorld) {
    return Dot(Cross(toWorld[0].XYZ(), toWorld[1].XYZ()), toWorld[2].XYZ()) < 0;
}

/// How a renderer draws a mesh placed by `toWorld`, where `ownBothSides` tells whether one of the renderer's own
/// materials is double-sided. Where one of those or of the mesh's is, every face of the mesh counts as drawn from
/// both sides, so that nothing drawn is taken for culled.
DrawnFaces FacesOf(bool ownBothSides, const Mesh& mesh, const Matrix4& toWorld) {
    const auto both = [](const Ref<Material>& material) { return material && material->DoubleSided; };
    return {ownBothSides || std::ranges::any_of(mesh.DefaultMaterials, both), Mirrors(toWorld)};
}

/// The way that the drawn side of a triangle faces, from its corners in the world, not of unit length.
Vector3 DrawnSide(bool mirrored, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 out = Cross(b - a, c - a);
    return mirrored ? -out : out;
}

/// The nearest triangle of `mesh`, placed by `toWorld`, that the line meets within `length`.
std::optional<DrawnHit> MeetMesh(const Ray& ray, float length, const Mesh& mesh, const Matrix4& toWorld,
                                 const Matrix4& toMesh, Renderer* by, DrawnFaces faces, const SightFilter& lookPast) {
    // In the mesh's own space the line keeps its parameter, so distances stay metres in the world.
    const Vector3 origin = toMesh.TransformPoint(ray.Origin);
    const Vector3 direction = toMesh.TransformVector(ray.Direction);
    // All that the test of a triangle reads is held in one place, so that the test is small enough to be kept
    // without allocating: the chase view asks this for many lines every frame.
    struct Meeting {
        const MeshData& Data;
        const Matrix4& ToWorld;
        const Ray& Line;
        Renderer* By;
        DrawnFaces Drawn;
        const SightFilter& LookPast;
        std::optional<DrawnHit> Hit;
    } test{mesh.Data(), toWorld, ray, by, faces, lookPast, std::nullopt};
    const auto counts = [&test](const MeshTree::Meeting& meeting) {
        const MeshData& data = test.Data;
        const Vector3 a = data.Positions[data.Indices[meeting.FirstIndex]];
        const Vector3 b = data.Positions[data.Indices[meeting.FirstIndex + 1]];
        const Vector3 c = data.Positions[data.Indices[meeting.FirstIndex + 2]];
        const Vector3 drawn = DrawnSide(test.Drawn.Mirrored, Vector3::Zero, test.ToWorld.TransformVector(b - a),
                                        test.ToWorld.TransformVector(c - a));
        const bool behind = Dot(drawn, test.Line.Direction) > 0;
        const Vector3 normal = (behind ? -drawn : drawn).Normalized();
        DrawnHit met{meeting.Distance, test.Line.PointAt(meeting.Distance), normal, test.By,
                     behind && !test.Drawn.Both};
        if (test.LookPast && test.LookPast(met)) return false;
        test.Hit = met;
        return true;
    };
    if (!mesh.Tree().Nearest(test.Data, origin, direction, length, counts)) return std::nullopt;
    return test.Hit;
}

/// The highest point of the triangle `a`, `b`, `c` that lies inside all of `planes`, or none where no part of it does.
std::optional<Vector3> HighestWithin(std::span<const Plane> planes, Vector3 a, Vector3 b, Vector3 c) {
    // Each plane cuts off what lies outside it; a triangle cut by six planes keeps at most nine corners.
    std::array<Vector3, 12> corners{a, b, c};
    std::array<Vector3, 12> kept{};
    int count = 3;
    for (const Plane& plane : planes) {
        int keptCount = 0;
        for (int corner = 0; corner < count; ++corner) {
            const Vector3 from = corners[corner];
            const Vector3 to = corners[(corner + 1) % count];
            const float fromSide = plane.SignedDistance(from);
            const float toSide = plane.SignedDistance(to);
            if (fromSide >= 0) kept[keptCount++] = from;
            if ((fromSide >= 0) != (toSide >= 0)) kept[keptCount++] = Lerp(from, to, fromSide / (fromSide - toSide));
        }
        count = keptCount;
        if (count == 0) return std::nullopt;
        corners = kept;
    }
    Vector3 highest = corners[0];
    for (int corner = 1; corner < count; ++corner) {
        if (corners[corner].y > highest.y) highest = corners[corner];
    }
    return highest;
}

}  // namespace

std::optional<DrawnHit> FirstDrawnAlong(const Ray& ray, float length, LayerMask layers, const SceneObject* except,
                                        const SightFilter& lookPast) {
    std::optional<DrawnHit> first;
    const auto reach = [&] { return first ? first->Distance : length; };
    for (const auto& [id, renderer] : Roster<Renderer>::Members()) {
        const SceneObject& object = renderer->GetSceneObject();
        if (!layers.Contains(object.Layer()) || Excepted(object, except)) continue;
        const auto wanted = [&](const Bounds& box) { return Crosses(ray, reach(), box); };
        std::optional<bool> ownBothSides;  // asked once of a renderer, and only where one of its meshes is wanted
        renderer->ForEachDrawnMesh(wanted, [&](const Mesh& mesh, const Matrix4& toWorld) {
            if (!ownBothSides) ownBothSides = renderer->HasDoubleSidedMaterial();
            const DrawnFaces faces = FacesOf(*ownBothSides, mesh, toWorld);
            if (auto hit = MeetMesh(ray, reach(), mesh, toWorld, toWorld.Inverse(), renderer, faces, lookPast))
                first = hit;
        });
    }
    return first;
}

DrawnIn::DrawnIn(const Bounds& region, LayerMask layers, const SceneObject* except) {
    Gather(region, layers, except);
}

void DrawnIn::Gather(const Bounds& region, LayerMask layers, const SceneObject* except) {
    _parts.clear();
    _region = region;
    for (const auto& [id, renderer] : Roster<Renderer>::Members()) {
        const SceneObject& object = renderer->GetSceneObject();
        if (!layers.Contains(object.Layer()) || Excepted(object, except)) continue;
        const auto wanted = [&](const Bounds& box) { return box.Intersects(region); };
        std::optional<bool> ownBothSides;  // asked once of a renderer, and only where one of its meshes is wanted
        renderer->ForEachDrawnMesh(wanted, [&](const Mesh& mesh, const Matrix4& toWorld) {
            if (!ownBothSides) ownBothSides = renderer->HasDoubleSidedMaterial();
            _parts.push_back({&mesh, toWorld, toWorld.Inverse(), mesh.LocalBounds().Transformed(toWorld), renderer,
                              FacesOf(*ownBothSides, mesh, toWorld)});
        });
    }
}

bool DrawnIn::Holds(const Bounds& region) const {
    return _region.Contains(region.Min()) && _region.Contains(region.Max());
}

std::optional<DrawnHit> DrawnIn::FirstAlong(const Ray& ray, float length, const SightFilter& lookPast) const {
    std::optional<DrawnHit> first;
    for (const Part& part : _parts) {
        const float reach = first ? first->Distance : length;
        if (!Crosses(ray, reach, part.Box)) continue;
        if (auto hit =
                MeetMesh(ray, reach, *part.Drawn, part.ToWorld, part.ToMesh, part.By.Get(), part.Faces, lookPast))
            first = hit;
    }
    return first;
}

std::optional<DrawnHit> DrawnIn::AnyWithin(std::span<const Plane> planes, Vector3 viewer,
                                           const SightFilter& lookPast) const {
    std::optional<DrawnHit> found;
    std::vector<Plane> inMesh(planes.size());
    for (const Part& part : _parts) {
        // One gathered for a whole search holds much that lies wholly outside the volume.
        const auto outside = [&](const Plane& plane) {
            const Vector3 extents = part.Box.Extents;
            const float reach = std::abs(plane.Normal.x) * extents.x + std::abs(plane.Normal.y) * extents.y +
                                std::abs(plane.Normal.z) * extents.z;
            return plane.SignedDistance(part.Box.Center) < -reach;
        };
        if (std::ranges::any_of(planes, outside)) continue;
        // A plane n.x + d = 0 of the world is (L^T n).x + n.t + d = 0 in the space of a mesh placed by L x + t.
        const Matrix4 turned = part.ToWorld.Transposed();
        for (size_t index = 0; index < planes.size(); ++index) {
            const Vector3 normal = turned.TransformVector(planes[index].Normal);
            const float length = std::max(normal.Length(), 1e-9f);
            inMesh[index] = {normal / length,
                             (Dot(planes[index].Normal, part.ToWorld.Position()) + planes[index].Offset) / length};
        }
        const MeshData& data = part.Drawn->Data();
        const auto reaches = [&](uint32_t first) {
            const Vector3 a = part.ToWorld.TransformPoint(data.Positions[data.Indices[first]]);
            const Vector3 b = part.ToWorld.TransformPoint(data.Positions[data.Indices[first + 1]]);
            const Vector3 c = part.ToWorld.TransformPoint(data.Positions[data.Indices[first + 2]]);
            // Every point of the triangle's plane is seen from the same side, so a face turned away is passed over
            // before it is cut to the volume.
            const Vector3 drawn = DrawnSide(part.Faces.Mirrored, a, b, c);
            const bool behind = Dot(drawn, a - viewer) > 0;
            if (behind && !part.Faces.Both) return false;
            const std::optional<Vector3> highest = HighestWithin(planes, a, b, c);
            if (!highest) return false;
            const Vector3 normal = (behind ? -drawn : drawn).Normalized();
            const DrawnHit hit{Distance(viewer, *highest), *highest, normal, part.By};
            if (lookPast && lookPast(hit)) return false;
            found = hit;
            return true;
        };
        if (part.Drawn->Tree().AnyWithin(inMesh, reaches)) return found;
    }
    return std::nullopt;
}

}  // namespace engine
