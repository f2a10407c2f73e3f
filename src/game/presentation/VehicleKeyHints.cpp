/*
 * Shows the key hints that fit the vehicle the player has now. Each frame the current vehicle is
 * compared with the one last applied, and the three lists are switched only when it differs.
 */
#include "game/presentation/VehicleKeyHints.h"

#include "vehicle/adaptations/BikeController.h"
#include "vehicle/core/PlayerController.h"

namespace UI {

using namespace engine;

ENGINE_REGISTER(VehicleKeyHints);

void VehicleKeyHints::Describe(Type<VehicleKeyHints>& type) {
    type.Field("CarOnly", &VehicleKeyHints::CarOnly);
    type.Field("MotorcycleOnly", &VehicleKeyHints::MotorcycleOnly);
    type.Field("BoostOnly", &VehicleKeyHints::BoostOnly);
}

Ref<Rudvane::CarController> VehicleKeyHints::PlayersVehicle() {
    const Ref<Rudvane::PlayerController> rig = Rudvane::PlayerController::Instance();
    // A doomed rig counts as no vehicle, the same as a missing one.
    return rig && !rig->IsDoomed() ? rig->Car() : nullptr;
}

void VehicleKeyHints::LateFrameStep() {
    if (PlayersVehicle() != _shown) Apply();
}

void VehicleKeyHints::Apply() {
    _shown = PlayersVehicle();
    const bool motorcycle = _shown.As<Rudvane::BikeBase>() != nullptr;
    // Without a vehicle the boost hints hide, and the check on _shown comes first so that Engine
    // is not read through null.
    const bool boost = _shown && _shown->Engine.EnableBoost;
    const auto show = [](const std::vector<Ref<SceneObject>>& hints, bool shown) {
        for (const Ref<SceneObject>& hint : hints) {
            if (hint) hint->SetActive(shown);
        }
    };
    // These two lists take opposite values, so car and motorcycle hints are not switched on
    // together.
    show(CarOnly, !motorcycle);
    show(MotorcycleOnly, motorcycle);
    show(BoostOnly, boost);
}

}  // namespace UI
