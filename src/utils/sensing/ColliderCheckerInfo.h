#pragma once

#include "foundation/tags/Tag.h"
#include "foundation/variables/Variables.h"
#include "utils/sensing/TemplatedSettings.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Which colliders a `ColliderChecker` lets pass. Each `Check...` switches on the test with the target that follows it.
struct ColliderCheckerSettings {
    using TagList = std::vector<engine::Ref<helpful::Tag>>;

    // What the collider's object must be.
    bool CheckSceneObject = false;
    engine::Ref<engine::SceneObject> SceneObjectTarget;
    bool CheckLayerMask = false;
    engine::LayerMask LayerMaskTarget;
    bool CheckTag = false;
    std::string TagTarget;
    bool CheckVariableSceneObject = false;
    engine::Ref<helpful::VariableSceneObject> VariableSceneObjectTarget;
    bool CheckTagAssets = false;
    TagList TagAssetsTarget;                    ///< any one of them
    bool CheckTargetColliderRigidbody = false;  ///< the object of the collider's body may pass those tests in its place

    // What it must not be.
    bool IgnoreTrigger = false;
    bool CheckTagAssetsToIgnore = false;
    TagList TagAssetsToIgnore;
    bool CheckSceneObjectsToIgnore = false;
    std::vector<engine::Ref<engine::SceneObject>> SceneObjectsToIgnore;
    bool CheckParentsWithTagToIgnore = false;
    TagList ParentWithTagsToIgnore;  ///< on the owner or above it
    bool CheckChildrenWithTagToIgnore = false;
    TagList ChildrenWithTagToIgnore;  ///< on the owner or below it
    bool CheckIgnoreColliderRigidbody =
        false;  ///< an ignored tag or object counts only if the body's object matches too

    template <class Visitor>
    static void ForEach(Visitor visit) {
        visit("CheckSceneObject", "_checkSceneObject", &ColliderCheckerSettings::CheckSceneObject);
        visit("SceneObjectTarget", "_sceneObjectTarget", &ColliderCheckerSettings::SceneObjectTarget);
        visit("CheckLayerMask", "_checkLayerMask", &ColliderCheckerSettings::CheckLayerMask);
        visit("LayerMaskTarget", "_layerMaskTarget", &ColliderCheckerSettings::LayerMaskTarget);
        visit("CheckTag", "_checkTag", &ColliderCheckerSettings::CheckTag);
        visit("TagTarget", "_tagTarget", &ColliderCheckerSettings::TagTarget);
        visit("CheckVariableSceneObject", "_checkVariableSceneObject",
              &ColliderCheckerSettings::CheckVariableSceneObject);
        visit("VariableSceneObjectTarget", "_variableSceneObjectTarget",
              &ColliderCheckerSettings::VariableSceneObjectTarget);
        visit("CheckTagAssets", "_checkTagAssets", &ColliderCheckerSettings::CheckTagAssets);
        visit("TagAssetsTarget", "_tagAssetsTarget", &ColliderCheckerSettings::TagAssetsTarget);
        visit("CheckTargetColliderRigidbody", "_checkTargetColliderRigidbody",
              &ColliderCheckerSettings::CheckTargetColliderRigidbody);
        visit("IgnoreTrigger", "_ignoreTrigger", &ColliderCheckerSettings::IgnoreTrigger);
        visit("CheckTagAssetsToIgnore", "_checkTagAssetsToIgnore", &ColliderCheckerSettings::CheckTagAssetsToIgnore);
        visit("TagAssetsToIgnore", "_tagAssetsToIgnore", &ColliderCheckerSettings::TagAssetsToIgnore);
        visit("CheckSceneObjectsToIgnore", "_checkSceneObjectsToIgnore",
              &ColliderCheckerSettings::CheckSceneObjectsToIgnore);
        visit("SceneObjectsToIgnore", "_sceneObjectsToIgnore", &ColliderCheckerSettings::SceneObjectsToIgnore);
        visit("CheckParentsWithTagToIgnore", "_checkParentsWithTagToIgnore",
              &ColliderCheckerSettings::CheckParentsWithTagToIgnore);
        visit("ParentWithTagsToIgnore", "_parentWithTagsToIgnore", &ColliderCheckerSettings::ParentWithTagsToIgnore);
        visit("CheckChildrenWithTagToIgnore", "_checkChildrenWithTagToIgnore",
              &ColliderCheckerSettings::CheckChildrenWithTagToIgnore);
        visit("ChildrenWithTagToIgnore", "_childrenWithTagToIgnore", &ColliderCheckerSettings::ChildrenWithTagToIgnore);
        visit("CheckIgnoreColliderRigidbody", "_checkIgnoreColliderRigidbody",
              &ColliderCheckerSettings::CheckIgnoreColliderRigidbody);
    }
};

/// Filter settings that many `ColliderChecker`s share.
class ColliderCheckerInfo : public SettingsTemplate<ColliderCheckerSettings> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
