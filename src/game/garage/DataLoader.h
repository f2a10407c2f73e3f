#pragma once

#include "game/garage/CarLibrary.h"
#include "game/garage/WheelLibrary.h"

namespace Data {

/// Fills the garage's records from the save. Every scene that shows or drives the player's vehicle holds one.
class DataLoader : public engine::Component {
public:
    engine::Ref<CarLibrary> Cars;
    engine::Ref<WheelLibrary> Wheels;
    engine::Ref<ColorManagement::CarColorLibrary> ColorLibrary;

    static void Describe(engine::Type<DataLoader>& type);

protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace Data
