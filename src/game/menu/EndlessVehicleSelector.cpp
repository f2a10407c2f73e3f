/*
 * Stores the player's choice of vehicle for the endless mode as the name of an enum value.
 * VehicleSpawner::Kind parses that name back, under a key with the same text.
 */
#include "game/menu/EndlessVehicleSelector.h"

#include "engine/Core.h"
#include "foundation/saving/SaveController.h"
#include "game/garage/VehicleType.h"

namespace MainMenu::UI {

using namespace engine;
using helpful::SaveController;

void EndlessVehicleSelector::Describe(Type<EndlessVehicleSelector>& type) {
    type.Operation("SetCar", &EndlessVehicleSelector::SetCar);
    type.Operation("SetMotorcycle", &EndlessVehicleSelector::SetMotorcycle);
}
ENGINE_REGISTER(EndlessVehicleSelector);

// Both setters write to the one key, so the later choice replaces the earlier.
void EndlessVehicleSelector::SetCar() {
    SaveController::Save(SAVEKEY, EnumName(Data::VehicleType::Car));
}

void EndlessVehicleSelector::SetMotorcycle() {
    SaveController::Save(SAVEKEY, EnumName(Data::VehicleType::Motorcycle));
}

}  // namespace MainMenu::UI
