#include "engine/render/CutAway.h"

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

bool CutAway::LeavesOut(const Camera& camera, Vector3 point, Vector3 normal) const {
    const bool shows = point.y < Box.Min().y + LowScenery || (normal.y > GroundFacing && point.y < Box.Max().y);
    if (shows) return false;
    // Edges included, as the shaders take them.
    const Vector3 seen = camera.WorldToViewport(point);
    const Rect& area = camera.Unhidden;
    return seen.z < camera.WorldToViewport(Box.Center).z && seen.x >= area.x && seen.x <= area.Max().x &&
           seen.y >= area.y && seen.y <= area.Max().y;
}

bool IsCutAway(const Camera& camera, const DrawnHit& hit) {
    return camera.Cut && hit.By && camera.Cut->Takes(hit.By->GetSceneObject()) &&
           camera.Cut->LeavesOut(camera, hit.Point, hit.Normal);
}

}  // namespace engine
