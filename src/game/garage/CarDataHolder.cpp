/*
 * Saves paint and wheel choices to a vehicle's record, but only while that vehicle is being
 * customized and only if the choice is unlocked. PaintListener delivers the paint choices, and the
 * wheel library's event delivers the wheels.
 */
#include "game/garage/CarDataHolder.h"

namespace CarManagement {

using namespace engine;

void CarDataHolder::Describe(Type<CarDataHolder>& type) {
    type.Field("Data", &CarDataHolder::Data);
    type.Field("Library", &CarDataHolder::Library).Needed();
}
ENGINE_REGISTER(CarDataHolder);

// Null both for a part with no holder above it and for a holder with no record.
Ref<Data::CarData> CarDataHolder::RecordOf(const SceneMember& part) {
    const Ref<CarDataHolder> holder = part.FindInParents<CarDataHolder>();
    return holder ? holder->Data : nullptr;
}

void CarDataHolder::Enabled() {
    PaintListener::Enabled();
    Library->OnWheelSelected.Add({this, &CarDataHolder::OnWheelSelected});
}

void CarDataHolder::Disabled() {
    PaintListener::Disabled();
    // Must name the same object and method as the Add in Enabled, or the subscription would stay.
    Library->OnWheelSelected.Remove({this, &CarDataHolder::OnWheelSelected});
}

void CarDataHolder::OnPaintChosen(CarColorType type, int index) {
    if (!IsCustomized() || !Data->ColorLibrary->IsUnlocked(type, index)) return;
    if (type == CarColorType::Neon) {
        Data->OnColorChanged(type, Data->ColorLibrary->GetColor(type, index));
    } else {
        Data->OnMaterialChanged(type, Data->ColorLibrary->GetMaterial(type, index));
    }
}

void CarDataHolder::OnWheelSelected(int index) {
    if (IsCustomized() && Library->IsUnlocked(index, Data->Type)) Data->SetSelectedWheelIndex(index);
}

}  // namespace CarManagement
