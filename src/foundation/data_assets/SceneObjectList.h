/*
 * Holds references to scene objects as content data, filled through `Describe` and read through a
 * const accessor.
 */
#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

/// A data asset that lists templates.
class SceneObjectList : public engine::Asset {
public:
    // Refers to the asset's own vector, so it must not outlive the asset.
    const std::vector<engine::Ref<engine::SceneObject>>& SceneObjects() const { return _sceneObjects; }

    static void Describe(engine::Type<SceneObjectList>& type);

private:
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjects;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
