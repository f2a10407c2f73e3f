/*
 * Looks up levels and vehicles in the game's assets and prepares the garage for a trial. Names are
 * matched exactly and turned into a position within one kind's list, by which a vehicle is then
 * selected.
 */
#include "playtest/levels/Catalogue.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "game/garage/CarLibrary.h"

namespace playtest::catalogue {
namespace {

using namespace engine;
using Data::VehicleType;

// Throws instead of returning null, so callers use the asset without a check.
template <class T>
Ref<T> Require(const std::string& path) {
    const Ref<T> asset = Content::Load<T>(path);
    if (!asset) throw std::runtime_error("cannot load " + path);
    return asset;
}

Data::CarLibrary& Library() {
    return *Require<Data::CarLibrary>("garage/cars");
}

std::optional<int> IndexOf(VehicleType kind, const std::string& name) {
    const auto& vehicles = Library().Of(kind);
    const auto found = std::ranges::find_if(vehicles, [&](const auto& vehicle) { return vehicle->Name == name; });
    return found == vehicles.end() ? std::nullopt : std::optional(static_cast<int>(found - vehicles.begin()));
}

}  // namespace

Ref<Tavrolin::Scripts::DataAssets::GameInfo> Game() {
    return Require<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info");
}

VehicleType KindOfLevel(int id) {
    const auto level = Game()->LevelsInfoList().Objects().at(id).As<helpful::LevelItemInfo>();
    return level->IsMotorLevel ? VehicleType::Motorcycle : VehicleType::Car;
}

// A name found under several kinds gives the first kind in the enum's order.
std::optional<VehicleType> KindOfVehicle(const std::string& name) {
    for (const VehicleType kind : EnumValues<VehicleType>()) {
        if (IndexOf(kind, name)) return kind;
    }
    return std::nullopt;
}

void Choose(VehicleType kind, const std::string& name, int upgradeLevel) {
    // An unknown name also falls back to the first vehicle, without an error; check it with
    // KindOfVehicle beforehand if that matters.
    const int index = IndexOf(kind, name).value_or(0);
    Data::CarData& vehicle = *Library().Of(kind).at(index);
    Library().Load();
    vehicle.OnBought();
    Library().OnSelected(index, kind);
    for (const auto type : EnumValues<Morvane_Upgradables::Scripts::UpgradeType>()) {
        const Data::CarData::UpgradeLine line = vehicle.LineOf(type);
        // Level 5 on a line that ends at 3 becomes 3.
        line->SetLevel(std::min(upgradeLevel, line->MaximumLevel));
        line->Save();
    }
}

}  // namespace playtest::catalogue
