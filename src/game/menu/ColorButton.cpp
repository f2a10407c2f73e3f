#include "game/menu/ColorButton.h"

namespace MainMenu {

using namespace engine;

void PaintMark::Created() {
    _carChanger = FindInScene<Manager::CarChanger>();
    _carChanger->OnCarChanged.Add({this, &PaintMark::UpdateSelectState});
}

void PaintMark::Enabled() {
    PaintListener::Enabled();
    UpdateSelectState(_carChanger->GetCurrentCarData());  // a preview may have been taken back while its tab was shut
}

void ColorButton::Describe(Type<ColorButton>& type) {
    type.Field("ColorImage", &ColorButton::ColorImage);
    type.Field("Icon", &ColorButton::Icon);
    type.Field("ColorLibrary", &ColorButton::ColorLibrary);
    type.Field("Buyer", &ColorButton::Buyer);
    type.Field("LockState", &ColorButton::LockState);
    type.Field("SelectState", &ColorButton::SelectState);
    type.Operation("OnBought", &ColorButton::OnBought);
}
ENGINE_REGISTER(ColorButton);

void ColorButton::Created() {
    PaintMark::Created();
    _button = Find<Button>();
    _button->OnClick.Add({this, &ColorButton::OnClick});
}

void ColorButton::Initialize(int index, CarColorType type) {
    _index = index;
    _type = type;
    _data = ColorLibrary->GetUIData(type, index);
    const bool locked = !ColorLibrary->IsUnlocked(type, index);
    if (locked) Buyer->SetCost(ColorLibrary->GetPrice(type, index));
    LockState->SetActive(locked);
    UpdateUI();
    UpdateSelectState(_carChanger->GetCurrentCarData());
}

void ColorButton::UpdateUI() {
    Icon->GetSceneObject().SetActive(static_cast<bool>(_data.Icon));
    Icon->SetSprite(_data.Icon);
    ColorImage->SetColor(_data.UIColor);
}

void ColorButton::OnClick() {
    helpful::EventController::Invoke(ChangeMessageOf(_type), _index);
}

void ColorButton::OnBought() {
    ColorLibrary->UnlockColor(_type, _index);
    LockState->SetActive(false);
    OnClick();
}

void ColorButtonGenerator::Describe(Type<ColorButtonGenerator>& type) {
    type.Field("ButtonTemplate", &ColorButtonGenerator::ButtonTemplate);
    type.Field("ColorType", &ColorButtonGenerator::ColorType);
    type.Field("ColorData", &ColorButtonGenerator::ColorData);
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

void NeonDefaultSetter::Describe(Type<NeonDefaultSetter>& type) {
    type.Field("SelectedState", &NeonDefaultSetter::SelectedState);
    type.Operation("SetNeonDefault", &NeonDefaultSetter::SetNeonDefault);
}
ENGINE_REGISTER(NeonDefaultSetter);

}  // namespace MainMenu
