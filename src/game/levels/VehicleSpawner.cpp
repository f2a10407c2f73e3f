/*
 * Keeps one spawned vehicle in the scene at a time and replaces it on request. Creation and
 * revival both end in SpawnAt, which first clears the previous vehicle and then instantiates the
 * template of the car selected for the level's kind. SpawnData links the two halves: it is filled
 * after a spawn, and while it is empty the removal does nothing.
 */
#include "game/levels/VehicleSpawner.h"

#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/ReviveController.h"
#include "vehicle/adaptations/BikeCharacter.h"
#include "vehicle/adaptations/CustomCameraController.h"
#include "vehicle/core/CarController.h"

namespace Game {

using namespace engine;
using Data::VehicleType;
using Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions::CustomCameraController;

namespace {

// Accepts an empty reference, so the results of the scene searches below can be passed in
// unchecked. The whole scene object goes, not just the component.
void DestroyObjectOf(Ref<SceneMember> member) {
    if (member) member->GetSceneObject().Destroy();
}

}  // namespace

void VehicleSpawner::Describe(Type<VehicleSpawner>& type) {
    type.MarksLevel();
    type.Field("Library", &VehicleSpawner::Library).Needed();
    type.Field("IsMotorcycleLevel", &VehicleSpawner::IsMotorcycleLevel);
    type.Field("IsEndlessLevel", &VehicleSpawner::IsEndlessLevel);
    type.Field("AddRaceOrderCalculator", &VehicleSpawner::AddRaceOrderCalculator);
}
ENGINE_REGISTER(VehicleSpawner);

// Outside endless levels the motorcycle flag decides. On an endless level the saved name does, and
// a name that cannot be parsed, as before any choice was saved, gives Car.
VehicleType VehicleSpawner::Kind() const {
    if (!IsEndlessLevel) return IsMotorcycleLevel ? VehicleType::Motorcycle : VehicleType::Car;
    return ParseEnum<VehicleType>(helpful::SaveController::Load(EndlessVehicleKey, "")).value_or(VehicleType::Car);
}

void VehicleSpawner::SpawnVehicle(const RevivePoint& point) {
    SpawnAt(point.GetTransform());
}

void VehicleSpawner::SpawnAt(const Transform& place) {
    // Has to come before Instantiate: the removal searches the whole scene and could otherwise
    // find the new vehicle's camera or rider.
    RemoveOldIfExist();
    const Ref<Data::CarData> data = Library->GetSelectedCarData(Kind());
    const LoadBudget::Asker asker(*data, "GameTemplate");
    const Ref<SceneObject> vehicle =
        Instantiate(data->GameTemplate, place.Position(), place.Rotation(), &GetTransform());
    CarController = vehicle->Find<Rudvane::CarController>();
    SpawnData = vehicle->Find<CarManagement::CarDataHolder>();
}

void VehicleSpawner::RemoveOldIfExist() {
    if (!SpawnData) return;
    DestroyObjectOf(FindInScene<CustomCameraController>(Inactive::Include));
    DestroyObjectOf(Camera::Main());
    // The kind is worked out again here, so it must still be that of the vehicle being removed.
    if (Kind() == VehicleType::Motorcycle) {
        DestroyObjectOf(SceneObject::FindByName("RagdollCamera"));
        DestroyObjectOf(FindInScene<Tavrolin::Scripts::Game::BikeCharacter>(Inactive::Include));
        DestroyObjectOf(FindInScene<Ragdoll>(Inactive::Include));
    }
    // Switched off at once, so that the wreck can neither touch its successor nor lose the revived run.
    SpawnData->GetSceneObject().SetActive(false);
    DestroyObjectOf(SpawnData);
}

}  // namespace Game
