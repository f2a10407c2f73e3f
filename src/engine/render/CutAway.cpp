#include "engine/render/CutAway.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sightline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool CutAway::Takes(const SceneObject& object) const {
    if (!Layers.Contains(object.Layer())) return false;
    for (const Transform* each = &object.GetTransform(); each; each = each->Parent().Get()) {
        if (&each->GetSceneObject() == Target.Get()) return false;
    }
    return true;
}

namespace {

/// Whether the line from `eye` through `point` meets `box` and leaves it beyond `point`: `point` lies in front of the
/// box or inside it.
bool IsOnTheWay(const Bounds& box, Vector3 eye, Vector3 point) {
    const Vector3 line = point - eye;
    float entry = -Infinity;
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = std::abs(line[axis]) < 1e-6f ? 1e-6f : line[axis];
        const float one = (box.Min()[axis] - eye[axis]) / along;
        const float other = (box.Max()[axis] - eye[axis]) / along;
        entry = std::max(entry, std::min(one, other));
        exit = std::min(exit, std::max(one, other));
    }
    return entry <= exit && exit > 1;
}

}  // namespace

bool CutAway::LeavesOut(const Camera& camera, Vector3 point, Vector3 normal) const {
    if (camera.Orthographic) return false;
    // Edges included, as the shaders take them.
    const Vector3 seen = camera.WorldToViewport(point);
    const Rect& area = camera.Unhidden;
    if (seen.x < area.x || seen.x > area.Max().x || seen.y < area.y || seen.y > area.Max().y) return false;
    // What hides its upper half, in front of its box or inside it: the box is upright round a vehicle that may lie on
    // its side, and a bough or a crest may reach into it.
    if (point.y > Box.Center.y && IsOnTheWay(Box, camera.GetTransform().Position(), point)) return true;
    const bool shows = point.y < Box.Min().y + LowScenery || (normal.y > GroundFacing && point.y < Box.Max().y);
    return !shows && seen.z < camera.WorldToViewport(Box.Center).z;
}

bool IsCutAway(const Camera& camera, const DrawnHit& hit) {
    return camera.LeftOut && hit.By && camera.LeftOut->Takes(hit.By->GetSceneObject()) &&
           camera.LeftOut->LeavesOut(camera, hit.Point, hit.Normal);
}

}  // namespace engine
