/*
 * Fills the vehicle, wheel and paint records from the save when the component is created, and
 * takes the default rim, body and window choices out again when it is destroyed. Vehicles load
 * first, because the default choices come from the selected one.
 */
#include "game/garage/DataLoader.h"

namespace Data {

void DataLoader::Describe(engine::Type<DataLoader>& type) {
    type.ExecutionOrder(-300);  // before whatever spawns a vehicle
    type.Field("Cars", &DataLoader::Cars).Needed();
    type.Field("Wheels", &DataLoader::Wheels);
    type.Field("ColorLibrary", &DataLoader::ColorLibrary).Needed();
}
ENGINE_REGISTER(DataLoader);

void DataLoader::Created() {
    Cars->Load();
    ColorLibrary->AddDefaultColors(*Cars->GetSelectedCarData(VehicleType::Car));
    Wheels->Load();
    ColorLibrary->Load();

    // Each kind is limited by its own list: 3 car wheels and 5 motorcycle wheels give limits of 3
    // and 5.
    for (const VehicleType type : engine::EnumValues<VehicleType>()) {
        for (const engine::Ref<CarData>& vehicle : Cars->Of(type))
            vehicle->LimitWheelIndex(static_cast<int>(Wheels->Of(type).size()));
    }
}

void DataLoader::Destroyed() {
    ColorLibrary->WheelColor.RemoveDefaultColor();
    ColorLibrary->BodyColor.RemoveDefaultColor();
    ColorLibrary->WindowColor.RemoveDefaultColor();
}

}  // namespace Data
