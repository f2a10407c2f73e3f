/*
 * Settles on creation which manager hosts the routines.
 */
#include "foundation/routines/RoutineManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/lifetime/Release.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

ENGINE_REGISTER(RoutineManager);

void RoutineManager::Created() {
    for (const auto& other : engine::FindAllInScene<RoutineManager>()) {
        // Only a manager already kept across loads counts, so two new ones cannot both give way:
        // the first to get here stays, and the next releases itself.
        if (other != this && other->GetSceneObject().IsKeptAcrossLoads()) return HelpersAndExtensions::Release(this);
    }
    GetSceneObject().KeepAcrossLoads();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
