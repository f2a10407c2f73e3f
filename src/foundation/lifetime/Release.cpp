/*
 * Disposes of the scene object behind a member by exactly one route.
 */
#include "foundation/lifetime/Release.h"

#include "engine/content/AssetReference.h"
#include "engine/scene/SceneObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

void Release(engine::Ref<engine::SceneMember> target) {
    if (!target) return;
    engine::SceneObject& object = target->GetSceneObject();
    // Destroy is the fallback for an object that ReleaseInstance turns down, so the two never both
    // apply.
    if (!engine::AssetReference::ReleaseInstance(&object)) object.Destroy();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
