#pragma once

#include "engine/scene/Component.h"

namespace MainMenu::UI {

/// Saves the kind of vehicle that the endless mode spawns.
class EndlessVehicleSelector : public engine::Component {
public:
    static constexpr const char* SAVEKEY = "EndlessVehicle";

    void SetCar();
    void SetMotorcycle();

    static void Describe(engine::Type<EndlessVehicleSelector>& type);
};

}  // namespace MainMenu::UI
