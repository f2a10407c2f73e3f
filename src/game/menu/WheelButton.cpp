/*
 * Ties one button to one wheel and keeps its lock and selection mark up to date. Created finds the
 * car changer that Initialize reads, so it must have run first.
 */
#include "game/menu/WheelButton.h"

#include "engine/Core.h"

namespace MainMenu {

using namespace engine;

void WheelButton::Describe(Type<WheelButton>& type) {
    type.Field("Icon", &WheelButton::Icon);
    type.Field("Library", &WheelButton::Library);
    type.Field("Buyer", &WheelButton::Buyer);
    type.Field("LockState", &WheelButton::LockState);
    type.Field("SelectState", &WheelButton::SelectState);
    type.Operation("OnBought", &WheelButton::OnBought);
}
ENGINE_REGISTER(WheelButton);

void WheelButton::Created() {
    _carChanger = FindInScene<Manager::CarChanger>();
    _button = Find<Button>();
    _button->OnClick.Add({this, &WheelButton::OnClick});
    Library->OnWheelSelected.Add({this, &WheelButton::SetSelectedState});
}

void WheelButton::Initialize(Ref<Data::WheelData> wheelData, Data::VehicleType type) {
    _wheelData = wheelData;
    _type = type;
    Icon->SetSprite(wheelData->CarIcon);
    // The cost is set only while the wheel is locked; for an owned one the buyer keeps its former
    // cost.
    if (!wheelData->IsUnlockded()) Buyer->SetCost(wheelData->Price);
    LockState->SetActive(!wheelData->IsUnlockded());
    SetSelectedState(_carChanger->GetCurrentCarData()->GetSelectedWheelIndex());
}

void WheelButton::OnBought() {
    LockState->SetActive(false);
    // The wheel is told of the purchase before it is selected, since what hears the library's
    // selection, such as TryOnNotice, asks whether it is unlocked.
    _wheelData->OnBought();
    OnClick();
}

void WheelButton::SetSelectedState(int index) {
    SelectState->SetActive(index == Library->IndexOf(_wheelData, _type));
}

}  // namespace MainMenu
