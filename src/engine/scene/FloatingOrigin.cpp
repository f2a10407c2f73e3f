/*
 * Keeps coordinates small by moving the scene's top-level objects back toward the origin once the
 * tagged target has gone past the reach. The physics step finds the target, measures its level
 * distance and works out one offset. The shift applies that offset to the roots, or to the
 * children of an anchor, and tells the watchers only after the moves are done.
 */
#include "engine/scene/FloatingOrigin.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/scene/OriginWatcher.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr int BeforeAllElse = -10000;

void Move(Transform& transform, Vector3 offset) {
    transform.SetPosition(transform.Position() + offset);
}

}  // namespace

void FloatingOrigin::Describe(Type<FloatingOrigin>& type) {
    type.ExecutionOrder(BeforeAllElse);
    type.Field("TargetTag", &FloatingOrigin::TargetTag);
    type.Field("Reach", &FloatingOrigin::Reach, ranges::Sizes);
    type.Field("Unmoved", &FloatingOrigin::Unmoved);
    type.Field("Anchors", &FloatingOrigin::Anchors);
}
ENGINE_REGISTER(FloatingOrigin);

void FloatingOrigin::PhysicsStep() {
    if (!_target) _target = SceneObject::FindByTag(TargetTag);
    if (!_target) return;
    // By whole metres, which add without rounding, and level, so that heights keep their meaning.
    const Vector3 place = _target->GetTransform().Position();
    // With Reach 1000 and the target at (1200.4, 30, -3.2), the offset is (-1200, 0, 3), which
    // leaves the target near (0.4, 30, -0.2).
    if (place.WithY(0).Length() > Reach) Shift({-Round(place.x), 0, -Round(place.z)});
}

void FloatingOrigin::Shift(Vector3 offset) const {
    for (const Ref<Transform>& root : Scenes::Roots()) {
        const SceneObject& object = root->GetSceneObject();
        if (object.IsKeptAcrossLoads() || Unmoved.Contains(object.Layer())) continue;
        if (std::ranges::find(Anchors, root) == Anchors.end()) {
            Move(*root, offset);
        } else {
            for (Transform* child : root->ChildrenView()) Move(*child, offset);
        }
    }
    for (const Ref<OriginWatcher>& watcher : FindAllInScene<OriginWatcher>(Inactive::Include))
        watcher->SceneShifted(offset);
}

}  // namespace engine
