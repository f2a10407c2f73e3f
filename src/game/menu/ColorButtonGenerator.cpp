#include "game/menu/ColorButtonGenerator.h"

#include "engine/Core.h"

namespace MainMenu {

using namespace engine;

void ColorButtonGenerator::Describe(Type<ColorButtonGenerator>& type) {
    type.Field("ButtonTemplate", &ColorButtonGenerator::ButtonTemplate);
    type.Field("ColorType", &ColorButtonGenerator::ColorType);
    type.Field("ColorData", &ColorButtonGenerator::ColorData).Needed();
    type.Field("Parent", &ColorButtonGenerator::Parent);
}
ENGINE_REGISTER(ColorButtonGenerator);

void ColorButtonGenerator::Started() {
    for (int index = 0; index < ColorData->GetColorData(ColorType).GetItemCount(); ++index) {
        const Ref<ColorButton> button = _buttons.emplace_back(Instantiate(ButtonTemplate, Parent));
        button->GetSceneObject().SetName(fmt::format("{}Paint{}", EnumName(ColorType), index));
        button->Initialize(index, ColorType);
    }
}

}  // namespace MainMenu
