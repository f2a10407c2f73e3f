#pragma once

#include "engine/Core.h"

namespace Rudvane {

class CarController;
class GameController;
class VehicleController;

/// The base of what belongs to the player's side of one vehicle: its camera, input and dashboard. The object is active
/// while it is bound.
class InitializePlayer : public engine::Component {
public:
    const engine::Ref<VehicleController>& Vehicle() const { return _vehicle; }
    /// The bound vehicle if it is a car.
    const engine::Ref<CarController>& Car() const { return _car; }
    bool IsInitialized() const { return _isInitialized; }
    /// The demo's scene controller, if there is one.
    static engine::Ref<Rudvane::GameController> GameController();

    /// Binds to a vehicle, in place of any earlier one, and says whether that worked.
    virtual bool Initialize(engine::Ref<VehicleController> vehicle);
    virtual void Uninitialize();

    static void Describe(engine::Type<InitializePlayer>& type);

protected:
    engine::Ref<VehicleController> TargetVehicle;  ///< bound at the start; may be none

    void Started() override;

private:
    engine::Ref<VehicleController> _vehicle;
    engine::Ref<CarController> _car;
    bool _isInitialized = false;
};

}  // namespace Rudvane
