/*
 * Binds a player-side component to one vehicle and switches its scene object on and off with that
 * binding. A null vehicle is logged and reported as false.
 */
#include "vehicle/core/InitializePlayer.h"

#include "vehicle/core/CarController.h"
#include "vehicle/demo/GameController.h"

namespace Rudvane {

ENGINE_REGISTER(InitializePlayer);

void InitializePlayer::Describe(engine::Type<InitializePlayer>& type) {
    type.Field("TargetVehicle", &InitializePlayer::TargetVehicle);
    type.Operation("Initialize", &InitializePlayer::Initialize);
    type.Operation("Uninitialize", &InitializePlayer::Uninitialize);
}

engine::Ref<GameController> InitializePlayer::GameController() {
    // The qualifier is needed because inside this class the plain name means the method.
    return Rudvane::GameController::Instance();
}

void InitializePlayer::Started() {
    // Someone may have bound this object before its start; going on would rebind it or switch it
    // off.
    if (_isInitialized) return;
    if (TargetVehicle) {
        Initialize(TargetVehicle);
    } else {
        GetSceneObject().SetActive(false);
    }
}

bool InitializePlayer::Initialize(engine::Ref<VehicleController> vehicle) {
    // The call is virtual, so a derived class also releases what it took from the earlier vehicle.
    if (_isInitialized) Uninitialize();
    GetSceneObject().SetActive(true);
    _vehicle = vehicle;
    _car = vehicle.As<CarController>();
    _isInitialized = static_cast<bool>(vehicle);
    if (!_isInitialized) engine::Log::Error("Error initialize player: Car is null");
    return _isInitialized;
}

void InitializePlayer::Uninitialize() {
    _vehicle = nullptr;
    _car = nullptr;
    _isInitialized = false;
    GetSceneObject().SetActive(false);
}

}  // namespace Rudvane
