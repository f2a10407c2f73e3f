#pragma once

#include <vector>

#include "game/garage/CarData.h"

namespace Data {

/// The catalogue of vehicles. One of each kind is selected; while none is, the first stands in.
class CarLibrary : public engine::Asset {
public:
    using Vehicles = std::vector<engine::Ref<CarData>>;

    Vehicles Cars;
    Vehicles Motorcycles;

    const Vehicles& Of(VehicleType type) const { return type == VehicleType::Car ? Cars : Motorcycles; }

    void Load();
    void OnSelected(int index, VehicleType type);
    int GetLastSelectedCarIndex(VehicleType type) const;
    engine::Ref<CarData> GetSelectedCarData(VehicleType type) const {
        return Of(type).at(GetLastSelectedCarIndex(type));
    }
    void ActiveOnCustomization(engine::Ref<CarData> carData);

    std::string Validate() const override;
    static void Describe(engine::Type<CarLibrary>& type);
};

}  // namespace Data
