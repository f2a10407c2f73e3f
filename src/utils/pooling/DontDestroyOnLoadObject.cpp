/*
 * Settles at creation, by comparing names among the root objects, which copy of an object outlives
 * scene loads.
 */
#include "utils/pooling/DontDestroyOnLoadObject.h"

#include "engine/scene/Scenes.h"
#include "foundation/lifetime/Release.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

ENGINE_REGISTER(DontDestroyOnLoadObject);

void DontDestroyOnLoadObject::Created() {
    for (const auto& root : engine::Scenes::Roots()) {
        const engine::SceneObject& other = root->GetSceneObject();
        const bool isKeptCopy =
            &other != &GetSceneObject() && other.Name() == ObjectName() && other.IsKeptAcrossLoads();
        // An inactive or doomed copy does not count, so the new object is then kept beside it.
        if (isKeptCopy && other.IsActive() && !other.IsDoomed()) return HelpersAndExtensions::Release(this);
    }
    GetSceneObject().KeepAcrossLoads();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
