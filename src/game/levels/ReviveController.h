#pragma once

#include <vector>

#include "engine/Core.h"

namespace Game {

class VehicleSpawner;

/// Marks a pose from which a lost run can go on.
class RevivePoint : public engine::Component {};

/// Lets a lost run go on with a fresh vehicle, from the point nearest to the wreck.
class ReviveController : public engine::Component {
public:
    /// Left empty, it becomes all the points in the scene.
    std::vector<engine::Ref<Game::RevivePoint>> RevivePoint;
    engine::Ref<VehicleSpawner> Spawner;

    bool CanRevive() const { return !RevivePoint.empty(); }
    void SpawnPlayerToNearestRevivePoint();
    /// Of several equally near, the first.
    engine::Ref<Game::RevivePoint> GetNearest(engine::Vector3 pos) const;

    static void Describe(engine::Type<ReviveController>& type);

protected:
    void Started() override;
};

}  // namespace Game
