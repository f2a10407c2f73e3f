/*
 * Keeps the two vehicle lists and sets the selection and customization flags across their entries.
 * Load restores the vehicles first; selection then works within one kind, while
 * ActiveOnCustomization runs over both.
 */
#include "game/garage/CarLibrary.h"

#include <algorithm>

namespace Data {

using namespace engine;

void CarLibrary::Describe(Type<CarLibrary>& type) {
    type.Field("Cars", &CarLibrary::Cars);
    type.Field("Motorcycles", &CarLibrary::Motorcycles);
}
ENGINE_REGISTER(CarLibrary);

std::string CarLibrary::Validate() const {
    // GetSelectedCarData falls back to entry 0, so an empty list would make it throw.
    if (Cars.empty() || Motorcycles.empty()) return "the library needs a vehicle of each kind";
    const auto isNone = [](const Ref<CarData>& vehicle) { return !vehicle; };
    return std::ranges::any_of(Cars, isNone) || std::ranges::any_of(Motorcycles, isNone) ? "an entry names no vehicle"
                                                                                         : "";
}

void CarLibrary::Load() {
    for (const VehicleType type : EnumValues<VehicleType>()) {
        for (const Ref<CarData>& vehicle : Of(type)) vehicle->Load();
    }
}

void CarLibrary::OnSelected(int index, VehicleType type) {
    // Selecting 2 of four gives false, false, true, false. An index outside the list deselects
    // them all, and the first then stands in.
    for (int entry = 0; entry < std::ssize(Of(type)); ++entry) Of(type)[entry]->SetSelected(entry == index);
}

int CarLibrary::GetLastSelectedCarIndex(VehicleType type) const {
    const auto selected = std::ranges::find_if(Of(type), &CarData::IsSelected);
    return selected == Of(type).end() ? 0 : static_cast<int>(selected - Of(type).begin());
}

// Both kinds are walked, so activating a car also ends the customization of a motorcycle; null
// ends it for all.
void CarLibrary::ActiveOnCustomization(Ref<CarData> carData) {
    for (const VehicleType type : EnumValues<VehicleType>()) {
        for (const Ref<CarData>& vehicle : Of(type)) vehicle->IsActiveOnCustomization = vehicle == carData;
    }
}

}  // namespace Data
