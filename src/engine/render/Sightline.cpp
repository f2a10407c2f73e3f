#include "engine/render/Sightline.h"

#include <algorithm>
#include <array>

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshTree.h"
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

/// The nearest triangle of `mesh`, placed by `toWorld`, that the line meets within `length`.
std::optional<DrawnHit> MeetMesh(const Ray& ray, float length, const Mesh& mesh, const Matrix4& toWorld,
                                 const Matrix4& toMesh, Renderer* by, const SightFilter& lookPast) {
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
        const SightFilter& LookPast;
        std::optional<DrawnHit> Hit;
    } test{mesh.Data(), toWorld, ray, by, lookPast, std::nullopt};
    const auto counts = [&test](const MeshTree::Meeting& meeting) {
        const MeshData& data = test.Data;
        const Vector3 a = data.Positions[data.Indices[meeting.FirstIndex]];
        const Vector3 b = data.Positions[data.Indices[meeting.FirstIndex + 1]];
        const Vector3 c = data.Positions[data.Indices[meeting.FirstIndex + 2]];
        Vector3 normal = Cross(test.ToWorld.TransformVector(b - a), test.ToWorld.TransformVector(c - a)).Normalized();
        if (Dot(normal, test.Line.Direction) > 0) normal = -normal;
        DrawnHit met{meeting.Distance, test.Line.PointAt(meeting.Distance), normal, test.By};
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
        renderer->ForEachDrawnMesh(wanted, [&](const Mesh& mesh, const Matrix4& toWorld) {
            if (auto hit = MeetMesh(ray, reach(), mesh, toWorld, toWorld.Inverse(), renderer, lookPast)) first = hit;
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
        renderer->ForEachDrawnMesh(wanted, [&](const Mesh& mesh, const Matrix4& toWorld) {
            _parts.push_back({&mesh, toWorld, toWorld.Inverse(), mesh.LocalBounds().Transformed(toWorld), renderer});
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
        if (auto hit = MeetMesh(ray, reach, *part.Drawn, part.ToWorld, part.ToMesh, part.By.Get(), lookPast))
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
            const std::optional<Vector3> highest = HighestWithin(planes, a, b, c);
            if (!highest) return false;
            Vector3 normal = Cross(b - a, c - a).Normalized();
            if (Dot(normal, *highest - viewer) > 0) normal = -normal;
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
