/*
 * Fills a parent with paint buttons, one for each entry that the library holds for the chosen
 * type. The position of a button in the list is also its index in the library.
 */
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

// Returns an empty text, meaning no fault, while the template or the library is unset.
std::string ColorButtonGenerator::Validate() const {
    if (!ButtonTemplate || !ColorData) return {};
    const int choices = ColorData->GetColorData(ColorType).GetItemCount();
    // A negative count is raised to 0 before the cast, since -1 as an unsigned size would become
    // an enormous number.
    return LoadBudget::FaultOf(ButtonTemplate->GetSceneObject(), std::size_t(std::max(choices, 0)), "ColorData");
}

void ColorButtonGenerator::Started() {
    _buttons = InstantiateCopies(ButtonTemplate, ColorData->GetColorData(ColorType).GetItemCount(), Parent, *this,
                                 "ColorData");
    for (int index = 0; index < std::ssize(_buttons); ++index) {
        // The name shows type and index in the scene: the first body paint becomes BodyPaint0.
        _buttons[index]->GetSceneObject().SetName(fmt::format("{}Paint{}", EnumName(ColorType), index));
        _buttons[index]->Initialize(index, ColorType);
    }
}

}  // namespace MainMenu
