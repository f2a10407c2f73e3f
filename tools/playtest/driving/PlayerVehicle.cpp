/*
 * Picks the first car in the scene that calls itself the player's, or null without one.
 */
#include "playtest/driving/PlayerVehicle.h"

#include "vehicle/core/CarController.h"

namespace playtest {

engine::Ref<Rudvane::CarController> FindPlayerVehicle() {
    for (const auto& car : engine::FindAllInScene<Rudvane::CarController>()) {
        if (car->IsPlayerVehicle()) return car;
    }
    return nullptr;
}

}  // namespace playtest
