/*
 * Puts a fresh vehicle at the revive point closest to the spawner's current `SpawnData` position.
 * The points come from the component's own list or, if that is empty at the start, from the scene.
 */
#include "game/levels/ReviveController.h"

#include <algorithm>

#include "game/levels/VehicleSpawner.h"

namespace Game {

using namespace engine;

ENGINE_REGISTER(RevivePoint);

void ReviveController::Describe(Type<ReviveController>& type) {
    type.Field("RevivePoint", &ReviveController::RevivePoint);
    type.Field("Spawner", &ReviveController::Spawner);
}
ENGINE_REGISTER(ReviveController);

void ReviveController::Started() {
    if (RevivePoint.empty()) RevivePoint = FindAllInScene<Game::RevivePoint>();
}

void ReviveController::SpawnPlayerToNearestRevivePoint() {
    // Call this only when `CanRevive()` holds: without points `GetNearest` returns null, and the
    // result is dereferenced here.
    Spawner->SpawnVehicle(*GetNearest(Spawner->SpawnData->GetTransform().Position()));
}

Ref<RevivePoint> ReviveController::GetNearest(Vector3 pos) const {
    // `std::ranges::min` needs a range that is not empty.
    if (!CanRevive()) return nullptr;
    return std::ranges::min(RevivePoint, {},
                            [pos](const auto& point) { return Distance(point->GetTransform().Position(), pos); });
}

}  // namespace Game
