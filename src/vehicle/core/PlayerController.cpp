/*
 * Ties the player's rig to a vehicle and passes the binding on to the parts in InitializeObjects.
 * Initialize marks the vehicle as the player's and may give its car the audio listener;
 * Uninitialize takes both back and stops the engine. EnterInCar and ExitFromCar wrap these two for
 * a driver on foot. The latest rig is held in an engine service, where the static accessors find
 * it.
 */
#include "vehicle/core/PlayerController.h"

#include "vehicle/core/CarController.h"
#include "vehicle/core/Settings.h"
#include "vehicle/core/VehicleParts.h"

namespace Rudvane {

using engine::Ref;

ENGINE_REGISTER(PlayerController);

namespace {

struct LatestRig {
    Ref<PlayerController> Rig;
};

}  // namespace

void PlayerController::Describe(engine::Type<PlayerController>& type) {
    type.Extends<InitializePlayer>();
    type.Field("InitializeObjects", &PlayerController::InitializeObjects);
    type.Field("NeedAddAudiolistinerToCar", &PlayerController::NeedAddAudiolistinerToCar);
    type.Operation("EnterInCar", &PlayerController::EnterInCar);
    type.Operation("ExitFromCar", &PlayerController::ExitFromCar);
    type.Operation("SetWorldPos", &PlayerController::SetWorldPos);
}

void PlayerController::Created() {
    engine::Service<LatestRig>().Rig = this;
}

void PlayerController::Destroyed() {
    if (Vehicle()) Vehicle()->SetIsPlayerVehicle(false);
}

Ref<PlayerController> PlayerController::Instance() {
    return engine::Service<LatestRig>().Rig;
}

Ref<PlayerController> PlayerController::GetOrCreatePlayerController() {
    Ref<PlayerController>& rig = engine::Service<LatestRig>().Rig;
    // A doomed rig is still there until the frame ends, so a null check alone would hand out one
    // about to vanish. As rig is a reference, the assignment updates the service as well.
    if (!rig || rig->IsDoomed()) rig = InstantiateRig();
    return rig;
}

Ref<PlayerController> PlayerController::InstantiateRig() {
    const ResourcesSettings& resources = B::ResourcesSettings();
    return engine::Instantiate(GameSettings::IsMobilePlatform() ? resources.PlayerControllerTemplate_ForMobile
                                                                : resources.PlayerControllerTemplate);
}

bool PlayerController::Initialize(Ref<VehicleController> vehicle) {
    // The base must bind first, since Car() and Vehicle() read what it stores. If a vehicle was
    // bound, the base calls Uninitialize below, so the old car is released before the new one is
    // taken. On failure the rig destroys its own object.
    if (!InitializePlayer::Initialize(vehicle)) {
        GetSceneObject().Destroy();
        return false;
    }
    for (const Ref<InitializePlayer>& part : InitializeObjects) part->Initialize(vehicle);
    vehicle->SetIsPlayerVehicle(true);
    if (Car() && NeedAddAudiolistinerToCar && Car()->VehicleSFX()) Car()->VehicleSFX()->AddStudioListiner();
    return true;
}

void PlayerController::Uninitialize() {
    // The car and vehicle are dealt with before the base call, which clears both references.
    if (Car()) {
        if (NeedAddAudiolistinerToCar && Car()->VehicleSFX()) Car()->VehicleSFX()->RemoveStudioListiner();
        Car()->StopEngine();
    }
    if (Vehicle()) Vehicle()->SetIsPlayerVehicle(false);
    InitializePlayer::Uninitialize();
    for (const Ref<InitializePlayer>& part : InitializeObjects) {
        if (part) part->Uninitialize();  // the game destroys a camera apart from its rig
    }
}

void PlayerController::EnterInCar(Ref<CarController> car) {
    Initialize(car);
    _canExitFromCar = true;
}

void PlayerController::ExitFromCar() {
    // This is a copy, not a reference to the member: Uninitialize empties the member, and the
    // listeners still need the car that was left.
    const Ref<CarController> car = Car();
    if (!_canExitFromCar || !car) return;
    Uninitialize();
    OnExitAction.Invoke(car);
}

void PlayerController::SetWorldPos(Ref<engine::Transform> target) {
    GetTransform().SetPose(target->Position(), target->Rotation());
}

}  // namespace Rudvane
