#pragma once

#include "vehicle/core/InitializePlayer.h"

namespace Rudvane {

/// The player rig: it binds and unbinds its camera, input and dashboard together.
class PlayerController : public InitializePlayer {
public:
    std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
    bool NeedAddAudiolistinerToCar = true;

    engine::CallbackList<engine::Ref<CarController>> OnExitAction;

    /// The rig that was created last, while it lives.
    static engine::Ref<PlayerController> Instance();
    static engine::Ref<PlayerController> GetOrCreatePlayerController();
    /// A new, unbound rig from the settings' template for this kind of device.
    static engine::Ref<PlayerController> InstantiateRig();

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    /// Only a car that was entered on foot can be left.
    bool CanExitFromCar() const { return _canExitFromCar; }
    void EnterInCar(engine::Ref<CarController> car);
    void ExitFromCar();

    void SetWorldPos(engine::Ref<engine::Transform> target);

    static void Describe(engine::Type<PlayerController>& type);

protected:
    void Created() override;
    void Destroyed() override;

private:
    bool _canExitFromCar = false;
};

}  // namespace Rudvane
