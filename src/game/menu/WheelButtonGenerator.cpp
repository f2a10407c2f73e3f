#include "game/menu/WheelButtonGenerator.h"

#include <algorithm>

#include "engine/Core.h"

namespace MainMenu::UI {

using namespace engine;

void WheelButtonGenerator::Describe(Type<WheelButtonGenerator>& type) {
    type.Field("ButtonTemplate", &WheelButtonGenerator::ButtonTemplate);
    type.Field("Library", &WheelButtonGenerator::Library).Needed();
    type.Field("Parent", &WheelButtonGenerator::Parent);
}
ENGINE_REGISTER(WheelButtonGenerator);

namespace {

/// A button for each choice of the kind that has the most, so that either kind's list fits.
std::size_t ButtonsFor(const Data::WheelLibrary& library) {
    return std::max(library.CarWheels.size(), library.MotorWheels.size());
}

}  // namespace

std::string WheelButtonGenerator::Validate() const {
    if (!ButtonTemplate || !Library) return {};
    return LoadBudget::FaultOf(ButtonTemplate->GetSceneObject(), ButtonsFor(*Library), "Library");
}

void WheelButtonGenerator::Started() {
    const int missing = static_cast<int>(ButtonsFor(*Library)) - static_cast<int>(_buttons.size());
    for (const Ref<WheelButton>& button : InstantiateCopies(ButtonTemplate, missing, Parent, *this, "Library")) {
        button->GetSceneObject().SetName(fmt::format("Wheel{}", _buttons.size()));
        _buttons.push_back(button);
    }
    _carChanger = FindInScene<Manager::CarChanger>();
    _carChanger->OnCarChanged.Add({this, &WheelButtonGenerator::ShowWheelsOf});
    ShowWheelsOf(_carChanger->GetCurrentCarData());
}

void WheelButtonGenerator::ShowWheelsOf(Ref<Data::CarData> vehicle) {
    // The buttons past the end of this kind's list would offer the other kind's wheels.
    const Data::WheelLibrary::Wheels& wheels = Library->Of(vehicle->Type);
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        const bool offered = index < wheels.size();
        _buttons[index]->GetSceneObject().SetActive(offered);
        if (offered) _buttons[index]->Initialize(wheels[index], vehicle->Type);
    }
}

}  // namespace MainMenu::UI
