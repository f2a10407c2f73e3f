/*
 * Declares the component that copies a button template for one paint type and keeps the resulting
 * buttons in library order.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/menu/ColorButton.h"

namespace MainMenu {

/// Makes one button for each choice of one kind of paint.
class ColorButtonGenerator : public engine::Component {
public:
    engine::Ref<ColorButton> ButtonTemplate;
    // Chooses both the entries that are counted and the type passed to the buttons.
    Data::ColorManagement::CarColorType ColorType = Data::ColorManagement::CarColorType::Body;
    engine::Ref<Data::ColorManagement::CarColorLibrary> ColorData;
    engine::Ref<engine::Transform> Parent;

    std::string Validate() const override;
    static void Describe(engine::Type<ColorButtonGenerator>& type);

protected:
    void Started() override;

private:
    // Filled in Started, and empty before that.
    std::vector<engine::Ref<ColorButton>> _buttons;
};

}  // namespace MainMenu
