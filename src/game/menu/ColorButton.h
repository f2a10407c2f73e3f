#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/garage/CarChanger.h"
#include "game/garage/PaintListener.h"

namespace MainMenu {

/// The base of what carries the mark of one paint choice. The mark follows the selected vehicle and every preview.
class PaintMark : public CarManagement::PaintListener {
protected:
    /// Shows the mark or not, given the index that is chosen.
    virtual void SetSelectedState(int index) = 0;
    void UpdateSelectState(engine::Ref<Data::CarData> vehicle) {
        SetSelectedState(vehicle->GetSelectedDataIndex(_type));
    }

    void Created() override;
    void Enabled() override;
    void OnPaintChosen(CarColorType, int index) final { SetSelectedState(index); }

    engine::Ref<Manager::CarChanger> _carChanger;
    CarColorType _type = CarColorType::Neon;
};

/// One paint choice: pressing it tries it on, and its buy button unlocks it.
class ColorButton : public PaintMark {
public:
    engine::Ref<engine::Image> ColorImage;
    engine::Ref<engine::Image> Icon;
    engine::Ref<Data::ColorManagement::CarColorLibrary> ColorLibrary;
    engine::Ref<Morvane::Scripts::UI::Buyer> Buyer;
    engine::Ref<engine::SceneObject> LockState;
    engine::Ref<engine::SceneObject> SelectState;

    virtual void Initialize(int index, CarColorType type);
    virtual void OnClick();
    void OnBought();
    void UpdateUI();

    static void Describe(engine::Type<ColorButton>& type);

protected:
    void Created() override;
    void SetSelectedState(int index) override { SelectState->SetActive(index == _index); }

private:
    int _index = 0;
    engine::Ref<engine::Button> _button;
    Data::ColorManagement::ColorUIData _data;
};

/// Makes one button for each choice of one kind of paint.
class ColorButtonGenerator : public engine::Component {
public:
    engine::Ref<ColorButton> ButtonTemplate;
    Data::ColorManagement::CarColorType ColorType = Data::ColorManagement::CarColorType::Body;
    engine::Ref<Data::ColorManagement::CarColorLibrary> ColorData;
    engine::Ref<engine::Transform> Parent;

    static void Describe(engine::Type<ColorButtonGenerator>& type);

protected:
    void Started() override;

private:
    std::vector<engine::Ref<ColorButton>> _buttons;
};

/// The choice of no neon.
class NeonDefaultSetter : public PaintMark {
public:
    engine::Ref<engine::SceneObject> SelectedState;

    void SetNeonDefault() { _carChanger->GetCurrentCarData()->SetNeonDefault(); }

    static void Describe(engine::Type<NeonDefaultSetter>& type);

protected:
    void SetSelectedState(int index) override { SelectedState->SetActive(index == -1); }
};

}  // namespace MainMenu
