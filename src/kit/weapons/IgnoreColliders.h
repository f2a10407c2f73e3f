#pragma once

#include "engine/physics/Collider.h"
#include "utils/sensing/ColliderChecker.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

/// Makes a filter refuse the objects of these colliders, in place of those it refused before.
inline void IgnoreColliders(Utils::ColliderChecker& checker,
                            const std::vector<engine::Ref<engine::Collider>>& colliders) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        if (collider) objects.emplace_back(&collider->GetSceneObject());
    }
    checker.SetCheckSceneObjectsToIgnore(true);
    checker.SetSceneObjectsToIgnore(std::move(objects));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory
