#pragma once

#include <optional>
#include <string>

#include "game/garage/VehicleType.h"
#include "game/levels/GameInfo.h"

/// The game's levels and vehicles, in the engine that is running.
namespace playtest::catalogue {

engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> Game();
Data::VehicleType KindOfLevel(int id);

/// None for a name that no vehicle has.
std::optional<Data::VehicleType> KindOfVehicle(const std::string& name);
/// Saves the vehicle as bought, selected and upgraded as far as its lines go. Without a name it is the kind's first.
void Choose(Data::VehicleType kind, const std::string& name, int upgradeLevel);

}  // namespace playtest::catalogue
