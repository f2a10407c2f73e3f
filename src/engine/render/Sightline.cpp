#include "engine/render/Sightline.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"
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

/// How far along the line (in the units of its direction) it meets the triangle, from either face.
std::optional<float> Meets(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 across = Cross(direction, ac);
    const float determinant = Dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;  // the line runs along the triangle's plane
    const float inverse = 1 / determinant;
    const Vector3 fromA = origin - a;
    const float u = Dot(fromA, across) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const Vector3 up = Cross(fromA, ab);
    const float v = Dot(direction, up) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = Dot(ac, up) * inverse;
    if (distance < 0) return std::nullopt;
    return distance;
}

}  // namespace

std::optional<DrawnHit> FirstDrawnAlong(const Ray& ray, float length, LayerMask layers, const SceneObject* except,
                                        const SightFilter& lookPast) {
    std::optional<DrawnHit> first;
    const auto reach = [&] { return first ? first->Distance : length; };
    const auto excepted = [except](const SceneObject& object) {
        for (const Transform* each = &object.GetTransform(); except && each; each = each->Parent().Get()) {
            if (&each->GetSceneObject() == except) return true;
        }
        return false;
    };

    for (const auto& [id, renderer] : Roster<Renderer>::Members()) {
        const SceneObject& object = renderer->GetSceneObject();
        if (!layers.Contains(object.Layer()) || excepted(object)) continue;
        const auto wanted = [&](const Bounds& box) { return Crosses(ray, reach(), box); };
        renderer->ForEachDrawnMesh(wanted, [&](const Mesh& mesh, const Matrix4& toWorld) {
            // In the mesh's own space the line keeps its parameter, so distances stay metres in the world.
            const Matrix4 toMesh = toWorld.Inverse();
            const Vector3 origin = toMesh.TransformPoint(ray.Origin);
            const Vector3 direction = toMesh.TransformVector(ray.Direction);
            const MeshData& data = mesh.Data();
            for (size_t index = 0; index + 2 < data.Indices.size(); index += 3) {
                const Vector3 a = data.Positions[data.Indices[index]];
                const Vector3 b = data.Positions[data.Indices[index + 1]];
                const Vector3 c = data.Positions[data.Indices[index + 2]];
                const std::optional<float> distance = Meets(origin, direction, a, b, c);
                if (!distance || *distance > reach()) continue;
                Vector3 normal = Cross(toWorld.TransformVector(b - a), toWorld.TransformVector(c - a)).Normalized();
                if (Dot(normal, ray.Direction) > 0) normal = -normal;
                DrawnHit hit{*distance, ray.PointAt(*distance), normal, renderer};
                if (lookPast && lookPast(hit)) continue;
                first = hit;
            }
        });
    }
    return first;
}

}  // namespace engine
