/*
 * Keeps the wheels for each kind of vehicle and remembers which were bought. Load has to run
 * before ownership is asked for, as DataLoader arranges, and OnBought writes a purchase to the
 * save at once.
 */
#include "game/garage/WheelLibrary.h"

#include <algorithm>

#include "foundation/saving/SaveController.h"

namespace Data {

using namespace engine;
using helpful::SaveController;

void WheelData::Describe(Type<WheelData>& type) {
    type.Field("Name", &WheelData::Name);
    type.Field("CarIcon", &WheelData::CarIcon);
    type.Field("VehicleType", &WheelData::VehicleType);
    type.Field("IndexOfWheel", &WheelData::IndexOfWheel);
    type.Field("UnlockByDefault", &WheelData::UnlockByDefault);
    type.Field("Price", &WheelData::Price, ranges::Money);
}
ENGINE_REGISTER(WheelData);

void WheelData::Load() {
    // The key must match the one in OnBought. As Name is part of it, renaming a wheel loses its
    // saved purchase.
    IsBought = SaveController::Load("whellIsBought" + Name, UnlockByDefault);
}

void WheelData::OnBought() {
    IsBought = true;
    SaveController::Save("whellIsBought" + Name, true);
}

void WheelLibrary::Describe(Type<WheelLibrary>& type) {
    type.Field("CarWheels", &WheelLibrary::CarWheels);
    type.Field("MotorWheels", &WheelLibrary::MotorWheels);
}
ENGINE_REGISTER(WheelLibrary);

int WheelLibrary::IndexOf(Ref<WheelData> wheelData, VehicleType type) const {
    // Of returns a reference, so the iterators compared below belong to the same list.
    const auto found = std::ranges::find(Of(type), wheelData);
    return found == Of(type).end() ? -1 : static_cast<int>(found - Of(type).begin());
}

void WheelLibrary::Load() {
    for (const VehicleType type : EnumValues<VehicleType>()) {
        for (const Ref<WheelData>& wheel : Of(type)) wheel->Load();
    }
}

bool WheelLibrary::IsUnlocked(int index, VehicleType type) const {
    // The bounds are tested first, so the -1 from IndexOf reads as locked.
    return index >= 0 && index < std::ssize(Of(type)) && Of(type)[index]->IsUnlockded();
}

}  // namespace Data
