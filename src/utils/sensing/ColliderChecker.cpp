/*
 * Decides whether a collider counts, from settings read through the checker's accessors. A
 * collider passes when it meets each target test that is switched on, matches no ignore rule and,
 * if the owner's transform is given, is not an ignored relative of it. The nearest-hit searches
 * reuse the same decision by wrapping a checker in a filter.
 */
#include "utils/sensing/ColliderChecker.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "foundation/tags/TagExtensions.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

using helpful::TagExtensions::HasAnyTag;

namespace {

// The filter refers to the checker and must not outlive it. Hits without a collider are rejected,
// and the null transform leaves out the tests on parents and children.
HelpersAndExtensions::HitFilter Passing(const ColliderChecker& checker) {
    return
        [&checker](const RaycastHit& hit) { return hit.Collider && checker.IsColliderPassed(*hit.Collider, nullptr); };
}

}  // namespace

ENGINE_REGISTER(ColliderCheckerInfo);

bool ColliderChecker::IsColliderPassed(const Collider& other, const Transform* selfTransform) const {
    return IsTarget(other) && !IsIgnored(other) && !(selfTransform && IsIgnoredRelative(other, *selfTransform));
}

bool ColliderChecker::IsTarget(const Collider& other) const {
    // A test that is switched off passes. Otherwise the collider's own object is tried first, and
    // its body's object only if that fails and the setting allows it.
    const auto passes = [&](bool isChecked, auto test) {
        if (!isChecked || test(other.GetSceneObject())) return true;
        const Ref<RigidBody> body = CheckTargetColliderRigidbody() ? other.Body() : nullptr;
        return body && test(body->GetSceneObject());
    };
    // The body may stand in for one test and not another: with layer and tag both checked, a
    // collider with the right tag passes if its layer is wrong but its body's layer is right.
    return passes(CheckVariableSceneObject(),
                  [&](SceneObject& object) { return VariableSceneObjectTarget()->Value() == &object; }) &&
           passes(CheckTagAssets(), [&](SceneObject& object) { return HasAnyTag(&object, TagAssetsTarget()); }) &&
           passes(CheckSceneObject(), [&](SceneObject& object) { return SceneObjectTarget() == &object; }) &&
           passes(CheckLayerMask(), [&](SceneObject& object) { return LayerMaskTarget().Contains(object.Layer()); }) &&
           passes(CheckTag(), [&](SceneObject& object) { return object.Tag() == TagTarget(); });
}

bool ColliderChecker::IsIgnored(const Collider& other) const {
    // Stricter than the target tests: the collider's own object must match, and with the body
    // setting on, the body's object must match as well. A collider without a body is judged by its
    // own object alone.
    const auto matches = [&](bool isChecked, auto test) {
        if (!isChecked || !test(other.GetSceneObject())) return false;
        const Ref<RigidBody> body = CheckIgnoreColliderRigidbody() ? other.Body() : nullptr;
        return !body || test(body->GetSceneObject());
    };
    const auto isListed = [&](SceneObject& object) {
        return std::ranges::any_of(SceneObjectsToIgnore(), [&](const auto& listed) { return listed == &object; });
    };
    // The trigger rule looks at the collider itself, whatever the body setting says.
    return (IgnoreTrigger() && other.IsTrigger()) ||
           matches(CheckTagAssetsToIgnore(),
                   [&](SceneObject& object) { return HasAnyTag(&object, TagAssetsToIgnore()); }) ||
           matches(CheckSceneObjectsToIgnore(), isListed);
}

// The tag is looked for on the collider's own object, not on those between it and the owner. For
// an owner Hand under Arm under Player, a collider on an untagged Arm is not ignored just because
// Player has the tag.
bool ColliderChecker::IsIgnoredRelative(const Collider& other, const Transform& self) const {
    Transform& relative = other.GetTransform();
    return (CheckParentsWithTagToIgnore() && self.IsWithin(relative) &&
            HasAnyTag(&relative, ParentWithTagsToIgnore())) ||
           (CheckChildrenWithTagToIgnore() && relative.IsWithin(self) &&
            HasAnyTag(&relative, ChildrenWithTagToIgnore()));
}

void HelpersAndExtensions::GetNearestHit(Hits hits, Vector3 origin, RaycastHit& result,
                                         const ColliderChecker& colliderChecker, int upToIndex) {
    GetNearestHit(hits, origin, result, Passing(colliderChecker), upToIndex);
}

void HelpersAndExtensions::GetNearestHitToClosestPoint(Hits hits, Vector3 origin, RaycastHit& result,
                                                       const ColliderChecker& colliderChecker, int upToIndex) {
    GetNearestHitToClosestPoint(hits, origin, result, Passing(colliderChecker), upToIndex);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

// Both codec functions hand over to the codec for templated settings, so the checker has no format
// of its own.
void engine::Codec<helpful::ColliderChecker>::Read(helpful::ColliderChecker& record, const Node& node, Reader& reader) {
    helpful::TemplatedSettingsCodec<helpful::ColliderChecker>::Read(record, node, reader);
}

void engine::Codec<helpful::ColliderChecker>::Copy(helpful::ColliderChecker& copy,
                                                   const helpful::ColliderChecker& original, const Remap& remap) {
    helpful::TemplatedSettingsCodec<helpful::ColliderChecker>::Copy(copy, original, remap);
}
