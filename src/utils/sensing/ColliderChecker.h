/*
 * Declares a collider filter that components hold as a field, together with nearest-hit searches
 * that accept it and the codec that reads and copies it. The values come from the templated
 * settings base, and the private tests combine them into the one public answer. The checker itself
 * adds no data.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "utils/helpers/NearestHelpers.h"
#include "utils/sensing/ColliderCheckerInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A field that decides whether a collider counts for its owner. With nothing set, every collider does.
class ColliderChecker : public TemplatedSettings<ColliderCheckerSettings, ColliderCheckerInfo> {
public:
    // These lines provide the accessors, named like the settings, that the tests call, as in
    // CheckTag() and TagTarget(). A new setting needs its line here before a test can read it in
    // this way.
    TEMPLATED_SETTING(CheckSceneObject);
    TEMPLATED_SETTING(SceneObjectTarget);
    TEMPLATED_SETTING(CheckLayerMask);
    TEMPLATED_SETTING(LayerMaskTarget);
    TEMPLATED_SETTING(CheckTag);
    TEMPLATED_SETTING(TagTarget);
    TEMPLATED_SETTING(CheckVariableSceneObject);
    TEMPLATED_SETTING(VariableSceneObjectTarget);
    TEMPLATED_SETTING(CheckTagAssets);
    TEMPLATED_SETTING(TagAssetsTarget);
    TEMPLATED_SETTING(CheckTargetColliderRigidbody);
    TEMPLATED_SETTING(IgnoreTrigger);
    TEMPLATED_SETTING(CheckTagAssetsToIgnore);
    TEMPLATED_SETTING(TagAssetsToIgnore);
    TEMPLATED_SETTING(CheckSceneObjectsToIgnore);
    TEMPLATED_SETTING(SceneObjectsToIgnore);
    TEMPLATED_SETTING(CheckParentsWithTagToIgnore);
    TEMPLATED_SETTING(ParentWithTagsToIgnore);
    TEMPLATED_SETTING(CheckChildrenWithTagToIgnore);
    TEMPLATED_SETTING(ChildrenWithTagToIgnore);
    TEMPLATED_SETTING(CheckIgnoreColliderRigidbody);

    /// Without the owner's transform, its parents and children are not tested for.
    bool IsColliderPassed(const engine::Collider& other, const engine::Transform* selfTransform) const;

    // Uses the ordinary copy constructor, so the base class determines what a copy holds.
    ColliderChecker Clone() const { return *this; }

private:
    // The target tests add up: one that is switched on and fails rejects the collider.
    bool IsTarget(const engine::Collider& other) const;
    // Here a single matching rule is enough to reject.
    bool IsIgnored(const engine::Collider& other) const;
    // Needs the owner's transform, so IsColliderPassed skips it when that is null.
    bool IsIgnoredRelative(const engine::Collider& other, const engine::Transform& self) const;
};

namespace HelpersAndExtensions {

// The nearest-hit searches, among the hits whose collider passes a checker.
void GetNearestHit(Hits hits, engine::Vector3 origin, engine::RaycastHit& result,
                   const ColliderChecker& colliderChecker, int upToIndex = 0);
void GetNearestHitToClosestPoint(Hits hits, engine::Vector3 origin, engine::RaycastHit& result,
                                 const ColliderChecker& colliderChecker, int upToIndex = 0);

}  // namespace HelpersAndExtensions

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

// Must be visible wherever the codec is used for this type, because a specialisation has to be
// declared before the first use that would instantiate the general template.
template <>
struct engine::Codec<helpful::ColliderChecker> {
    static void Read(helpful::ColliderChecker& record, const Node& node, Reader& reader);
    static void Copy(helpful::ColliderChecker& copy, const helpful::ColliderChecker& original, const Remap& remap);
};
