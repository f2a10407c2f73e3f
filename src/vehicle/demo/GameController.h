#pragma once

#include "vehicle/core/helpers/Singleton.h"

namespace engine {
class Text;
}

namespace Rudvane {

class CarController;
class InitializePlayer;
class VehicleController;

/// Runs a demo scene: it finds or spawns the cars and binds the player rig to one of them.
class GameController : public Singleton<GameController> {
public:
    engine::Ref<engine::Text> TimeScaleText;                     ///< optional
    std::vector<engine::Ref<engine::Transform>> StartPositions;  ///< left empty, the objects tagged "Respawn"
    std::vector<engine::Ref<CarController>> AllCars;             ///< the cars in the scene are added
    std::vector<engine::Ref<VehicleController>> AllVehicles;

    engine::Ref<InitializePlayer> Player1;
    engine::Ref<InitializePlayer> Player2;
    engine::Ref<CarController> PlayerCar1;
    engine::Ref<CarController> PlayerCar2;

    /// The game offers no split screen.
    static bool SplitScreen() { return false; }

    /// Binds the player, or a new rig when given none, to the car.
    engine::Ref<InitializePlayer> UpdateSelectedCar(engine::Ref<InitializePlayer> player,
                                                    engine::Ref<CarController> car);
    void UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, PlayerCar1); }
    void SetNextCar();
    void RestartScene();
    void ChangeTimeScale(float delta);

    static void Describe(engine::Type<GameController>& type);

protected:
    void Started() override;

private:
    void CollectVehicles();
    void SpawnFirstCar();

    bool m_SplitScreen = false;
};

}  // namespace Rudvane
