/*
 * Runs the demo scene: it gathers the cars, chooses the one the player drives, and changes car,
 * time scale or scene on request. Started makes sure there is a car if one can be had before it
 * binds the players. AllCars and PlayerCar1 are the shared state: SetNextCar steps through the
 * list from the current car, and UpdateSelectedCar binds a player rig to the car it is given.
 */
#include "vehicle/demo/GameController.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/core/Settings.h"
#include "vehicle/core/VehicleParts.h"
#include "vehicle/core/helpers/MathExtentions.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(GameController);

void GameController::Describe(engine::Type<GameController>& type) {
    type.Extends<Singleton>();
    type.Field("TimeScaleText", &GameController::TimeScaleText);
    type.Field("StartPositions", &GameController::StartPositions);
    type.Field("AllCars", &GameController::AllCars);
    type.Field("m_SplitScreen", &GameController::m_SplitScreen);
    type.Operation("SetNextCar", &GameController::SetNextCar);
    type.Operation("UpdateSelectedCars", &GameController::UpdateSelectedCars);
    type.Operation("RestartScene", &GameController::RestartScene);
    type.Operation("ChangeTimeScale", &GameController::ChangeTimeScale);
}

void GameController::Started() {
    if (TimeScaleText) TimeScaleText->GetSceneObject().SetActive(false);
    // Positions set by hand win; the tagged markers are a fallback.
    if (StartPositions.empty()) {
        for (const auto& marker : SceneObject::FindAllByTag("Respawn"))
            StartPositions.emplace_back(&marker->GetTransform());
    }
    CollectVehicles();
    // The order matters: a car is spawned only after the scene has been searched and has none, and
    // PlayerCar1 is settled before UpdateSelectedCars uses it.
    if (!PlayerCar1 && AllCars.empty()) SpawnFirstCar();
    if (!PlayerCar1 && !AllCars.empty()) PlayerCar1 = AllCars.front();
    UpdateSelectedCars();
    Service<Screen>().StaysAwake = true;
}

void GameController::CollectVehicles() {
    // Empty entries go first, as Started and SetNextCar take cars from the list without testing
    // them.
    std::erase(AllCars, nullptr);
    AllVehicles = FindAllInScene<VehicleController>();
    // Cars already listed keep their order and come first; the others found in the scene follow,
    // without duplicates.
    for (const Ref<CarController>& car : FindAllInScene<CarController>()) {
        if (std::find(AllCars.begin(), AllCars.end(), car) == AllCars.end()) AllCars.push_back(car);
    }
}

// Takes the first available vehicle that is a car and passes over the rest. If there is none,
// nothing is spawned and PlayerCar1 stays empty.
void GameController::SpawnFirstCar() {
    for (const Ref<VehicleController>& vehicle : B::GameSettings().AvailableVehicles) {
        const Ref<CarController> original = vehicle.As<CarController>();
        if (!original) continue;
        // Without a start position the car appears where its original stands.
        const Transform& place = StartPositions.empty() ? original->GetTransform() : *StartPositions.front();
        PlayerCar1 = Instantiate(original, place.Position(), place.Rotation());
        AllVehicles.push_back(PlayerCar1);
        AllCars.push_back(PlayerCar1);
        return;
    }
}

// Reuses the given player and creates a rig only if there is none. The player is returned even if
// Initialize refuses the car, so the caller can keep it.
Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car) {
    if (!player) player = PlayerController::InstantiateRig();
    if (player->Initialize(car)) {
        player->GetSceneObject().SetName(fmt::format("PlayerController_{}", car->ObjectName()));
        Log::Info("Player for {} is initialized", car->ObjectName());
    }
    return player;
}

void GameController::SetNextCar() {
    if (AllCars.empty()) return;
    int index = 0;
    if (PlayerCar1) {
        // Done while PlayerCar1 still refers to the car being left.
        if (const Ref<IVehicleSFX> sound = PlayerCar1->VehicleSFX()) sound->RemoveStudioListiner();
        const auto found = std::find(AllCars.begin(), AllCars.end(), PlayerCar1);
        // A current car that is not in the list gives -1, so that the next index is 0, the first
        // car.
        index = found == AllCars.end() ? -1 : static_cast<int>(found - AllCars.begin());
    }
    // The upper bound is the last index: with three cars, stepping on from index 2 asks for 3 and
    // wraps round to 0.
    PlayerCar1 = AllCars[MathExtentions::Repeat(index + 1, 0, static_cast<int>(AllCars.size()) - 1)];
    UpdateSelectedCars();
}

void GameController::RestartScene() {
    Scenes::Load(Scenes::ActiveName());
}

void GameController::ChangeTimeScale(float delta) {
    // The lower limit keeps the game from standing still: 0.3 with a delta of -0.5 gives 0.1, not
    // -0.2.
    const float scale = Clamp(Time::Scale() + delta, 0.1f, 2);
    Time::SetScale(scale);
    if (!TimeScaleText) return;
    // The text is hidden at normal speed. Repeated float steps may miss 1 by a little, hence the
    // approximate test.
    TimeScaleText->GetSceneObject().SetActive(!Approximately(scale, 1));
    TimeScaleText->SetText(fmt::format("Time scale: {:g}", scale));
}

}  // namespace Rudvane
