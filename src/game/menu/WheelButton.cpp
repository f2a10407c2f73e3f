#include "game/menu/WheelButton.h"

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
    if (!wheelData->IsUnlockded()) Buyer->SetCost(wheelData->Price);
    LockState->SetActive(!wheelData->IsUnlockded());
    SetSelectedState(_carChanger->GetCurrentCarData()->GetSelectedWheelIndex());
}

void WheelButton::OnBought() {
    LockState->SetActive(false);
    _wheelData->OnBought();
    OnClick();
}

void WheelButton::SetSelectedState(int index) {
    SelectState->SetActive(index == Library->IndexOf(_wheelData, _type));
}

namespace UI {

void WheelButtonGenerator::Describe(Type<WheelButtonGenerator>& type) {
    type.Field("ButtonTemplate", &WheelButtonGenerator::ButtonTemplate);
    type.Field("Library", &WheelButtonGenerator::Library);
    type.Field("Parent", &WheelButtonGenerator::Parent);
}
ENGINE_REGISTER(WheelButtonGenerator);

void WheelButtonGenerator::Started() {
    while (_buttons.size() < Library->CarWheels.size()) {
        const Ref<WheelButton> button = Instantiate(ButtonTemplate, Parent);
        button->GetSceneObject().SetName(fmt::format("Wheel{}", _buttons.size()));
        _buttons.push_back(button);
    }
    _carChanger = FindInScene<Manager::CarChanger>();
    _carChanger->OnCarChanged.Add({this, &WheelButtonGenerator::ShowWheelsOf});
    ShowWheelsOf(_carChanger->GetCurrentCarData());
}

void WheelButtonGenerator::ShowWheelsOf(Ref<Data::CarData> vehicle) {
    const Data::WheelLibrary::Wheels& wheels = Library->Of(vehicle->Type);
    for (std::size_t index = 0; index < wheels.size(); ++index)
        _buttons.at(index)->Initialize(wheels[index], vehicle->Type);
}

}  // namespace UI
}  // namespace MainMenu
