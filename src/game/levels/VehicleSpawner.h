#pragma once

#include "game/garage/CarDataHolder.h"
#include "game/garage/CarLibrary.h"

namespace Rudvane {
class CarController;
}

namespace Game {

class RevivePoint;

/// Puts the vehicle that is selected in the garage into the scene, as its child, when it is created.
class VehicleSpawner : public engine::Component {
public:
    static constexpr const char* EndlessVehicleKey = "EndlessVehicle";

    engine::Ref<Data::CarLibrary> Library;
    bool IsMotorcycleLevel = false;
    bool IsEndlessLevel = false;  ///< the kind is the one chosen in the menu
    bool AddRaceOrderCalculator = false;

    // Of the vehicle spawned last.
    engine::Ref<Rudvane::CarController> CarController;
    engine::Ref<CarManagement::CarDataHolder> SpawnData;

    void SpawnVehicle() { SpawnAt(GetTransform()); }
    void SpawnVehicle(const RevivePoint& point);
    /// Also removes what the vehicle has left in the scene: its cameras and its rider.
    void RemoveOldIfExist();

    static void Describe(engine::Type<VehicleSpawner>& type);

protected:
    void Created() override { SpawnVehicle(); }

private:
    Data::VehicleType Kind() const;
    void SpawnAt(const engine::Transform& place);
};

}  // namespace Game
