#pragma once

#include "engine/Core.h"
#include "engine/render/Renderer.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Colours the main camera's background, the fog and some shared materials in one go.
class GameLightingSetter : public engine::Component {
public:
    bool SetOnStart = false;
    engine::Color MainCameraColor;
    engine::Color FogColor;
    engine::Color MaterialsColor;
    std::vector<engine::Ref<engine::Renderer>> Renderers;  ///< every other user of their materials changes too
    std::string MaterialsPropertyName = "Color";

    void SetLightingColor();

    static void Describe(engine::Type<GameLightingSetter>& type);

protected:
    void Started() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
