/*
 * Drives one paint button from the colour library: its look, its lock and its price come from the
 * entry that Initialize is given. A press only sends the index in the message for that paint type,
 * and a purchase unlocks the entry and then acts as a press.
 */
#include "game/menu/ColorButton.h"

#include "engine/Core.h"

namespace MainMenu {

using namespace engine;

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
    // The override replaces the base's Created, so it has to be called explicitly.
    PaintMark::Created();
    _button = Find<Button>();
    _button->OnClick.Add({this, &ColorButton::OnClick});
}

void ColorButton::Initialize(int index, CarColorType type) {
    _index = index;
    _type = type;
    _data = ColorLibrary->GetUIData(type, index);
    const bool locked = !ColorLibrary->IsUnlocked(type, index);
    // The price is set only for a locked entry; otherwise the buyer keeps whatever cost it had.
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
    // Comes after the unlocking, so whoever receives the message finds the colour already owned.
    OnClick();
}

}  // namespace MainMenu
