/*
 * Shows a vehicle's chosen wheel by switching one child on and the others off. It takes the index
 * from the vehicle's record each time it is enabled, and then follows the library's selections
 * until it is disabled.
 */
#include "game/garage/WheelController.h"

#include "game/garage/CarDataHolder.h"

namespace CarManagement {

void WheelController::Describe(engine::Type<WheelController>& type) {
    type.Field("Library", &WheelController::Library).Needed().Bare("Library");
}
ENGINE_REGISTER(WheelController);

std::string WheelController::Validate() const {
    const engine::Vector3& scale = GetTransform().LocalScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0)
        return "a wheel of scale 0 shows nothing: its radius must not be 0";
    return "";
}

void WheelController::Created() {
    _carData = CarDataHolder::RecordOf(*this);
}

void WheelController::Enabled() {
    Library->OnWheelSelected.Add({this, &WheelController::OnWheelSelected});
    if (_carData) Show(_carData->GetSelectedWheelIndex());
}

void WheelController::Disabled() {
    Library->OnWheelSelected.Remove({this, &WheelController::OnWheelSelected});
}

void WheelController::OnWheelSelected(int index) {
    // Controllers of several vehicles can listen to one library, so only a vehicle marked active
    // in customization takes the choice.
    if (_carData && _carData->IsActiveOnCustomization) Show(index);
}

void WheelController::Show(int index) {
    for (int child = 0; child < GetTransform().ChildCount(); ++child) {
        // An index that fits no child, such as -1, hides them all.
        GetTransform().Child(child).GetSceneObject().SetActive(child == index);
    }
}

}  // namespace CarManagement
