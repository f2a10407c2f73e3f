#include "game/menu/WheelButtonGenerator.h"

#include "engine/Core.h"

namespace MainMenu::UI {

using namespace engine;

void WheelButtonGenerator::Describe(Type<WheelButtonGenerator>& type) {
    type.Field("ButtonTemplate", &WheelButtonGenerator::ButtonTemplate);
    type.Field("Library", &WheelButtonGenerator::Library).Needed();
    type.Field("Parent", &WheelButtonGenerator::Parent);
}
ENGINE_REGISTER(WheelButtonGenerator);

std::string WheelButtonGenerator::Validate() const {
    if (!ButtonTemplate || !Library) return {};
    return LoadBudget::FaultOf(ButtonTemplate->GetSceneObject(), Library->CarWheels.size(), "Library");
}

void WheelButtonGenerator::Started() {
    const int missing = static_cast<int>(Library->CarWheels.size()) - static_cast<int>(_buttons.size());
    for (const Ref<WheelButton>& button : InstantiateCopies(ButtonTemplate, missing, Parent, *this, "Library")) {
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

}  // namespace MainMenu::UI
