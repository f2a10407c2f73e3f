#pragma once

#include <vector>

#include "engine/Core.h"

namespace Rudvane {
class CarController;
}

namespace UI {

/// Shows, of the key hints below it, those that do something on the player's vehicle: a car drifts where a motorcycle
/// brakes its rear wheel and leans, and only some have a boost. With no player's vehicle, it reads as a car's.
class VehicleKeyHints : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> CarOnly;
    std::vector<engine::Ref<engine::SceneObject>> MotorcycleOnly;
    std::vector<engine::Ref<engine::SceneObject>> BoostOnly;

    static void Describe(engine::Type<VehicleKeyHints>& type);

protected:
    void Enabled() override { Apply(); }
    void LateFrameStep() override;  // a revive or a race's start brings a new vehicle

private:
    void Apply();
    static engine::Ref<Rudvane::CarController> PlayersVehicle();

    engine::Ref<Rudvane::CarController> _shown;
};

}  // namespace UI
