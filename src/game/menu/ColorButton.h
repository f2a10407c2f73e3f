/*
 * Joins one entry of a colour library to the button that shows it. The index and the paint type
 * given to Initialize identify that entry in later presses, purchases and selection updates.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/PaintMark.h"

namespace MainMenu {

/// One paint choice: pressing it tries it on, and its buy button unlocks it.
class ColorButton : public PaintMark {
public:
    engine::Ref<engine::Image> ColorImage;
    engine::Ref<engine::Image> Icon;
    engine::Ref<Data::ColorManagement::CarColorLibrary> ColorLibrary;
    engine::Ref<Morvane::Scripts::UI::Buyer> Buyer;
    engine::Ref<engine::SceneObject> LockState;
    engine::Ref<engine::SceneObject> SelectState;

    // Needed before the button is used: until then the index is 0 and the display data is empty.
    virtual void Initialize(int index, CarColorType type);
    virtual void OnClick();
    void OnBought();
    void UpdateUI();

    static void Describe(engine::Type<ColorButton>& type);

protected:
    void Created() override;
    // Compares indices only, so the index passed in must belong to this button's paint type.
    void SetSelectedState(int index) override { SelectState->SetActive(index == _index); }

private:
    int _index = 0;
    engine::Ref<engine::Button> _button;
    Data::ColorManagement::ColorUIData _data;
};

}  // namespace MainMenu
