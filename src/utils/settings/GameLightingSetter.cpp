/*
 * Applies one set of colours to the main camera's background, the fog of the current environment
 * and the materials of the listed renderers. Started does this if SetOnStart is set, and the
 * registered operation can do it at another time. The previous colours are not kept.
 */
#include "utils/settings/GameLightingSetter.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void GameLightingSetter::Describe(Type<GameLightingSetter>& type) {
    type.Field("SetOnStart", &GameLightingSetter::SetOnStart);
    type.Field("MainCameraColor", &GameLightingSetter::MainCameraColor, ranges::Shares);
    type.Field("FogColor", &GameLightingSetter::FogColor, ranges::Shares);
    type.Field("MaterialsColor", &GameLightingSetter::MaterialsColor, ranges::Shares);
    type.Field("Renderers", &GameLightingSetter::Renderers);
    type.Field("MaterialsPropertyName", &GameLightingSetter::MaterialsPropertyName);
    type.Operation("SetLightingColor", &GameLightingSetter::SetLightingColor);
}
ENGINE_REGISTER(GameLightingSetter);

void GameLightingSetter::Started() {
    if (SetOnStart) SetLightingColor();
}

void GameLightingSetter::SetLightingColor() {
    if (const Ref<Camera> camera = Camera::Main()) camera->BackgroundColor = MainCameraColor;
    Environment::Current().FogColor = FogColor;
    for (const Ref<Renderer>& renderer : Renderers) {
        // An empty entry or a renderer without a material is skipped, and the rest are still
        // coloured. The colour is written to the shared material, so it is not confined to this
        // one renderer.
        const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        if (material) material->SetColor(MaterialsPropertyName, MaterialsColor);
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
