#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/garage/VehicleType.h"

namespace Data {

/// One model of wheel, and whether the player owns it.
class WheelData : public engine::Asset {
public:
    std::string Name;
    engine::Ref<engine::Sprite> CarIcon;
    Data::VehicleType VehicleType = Data::VehicleType::Car;
    int IndexOfWheel = 0;
    bool UnlockByDefault = false;
    int Price = 0;
    bool IsBought = false;

    bool IsUnlockded() const { return IsBought || UnlockByDefault; }
    void Load();
    void OnBought();

    static void Describe(engine::Type<WheelData>& type);
};

/// The wheels on offer. A wheel's place in its list is also its place among a vehicle's wheel models.
class WheelLibrary : public engine::Asset {
public:
    using Wheels = std::vector<engine::Ref<WheelData>>;

    Wheels CarWheels;
    Wheels MotorWheels;
    engine::CallbackList<int> OnWheelSelected;

    const Wheels& Of(VehicleType type) const { return type == VehicleType::Car ? CarWheels : MotorWheels; }
    /// -1 when it is not in that kind's list.
    int IndexOf(engine::Ref<WheelData> wheelData, VehicleType type) const;

    void Load();
    void OnSelected(engine::Ref<WheelData> wheelData, VehicleType type) { OnSelected(IndexOf(wheelData, type), type); }
    void OnSelected(int index, VehicleType) { OnWheelSelected.Invoke(index); }
    bool IsUnlocked(int index, VehicleType type) const;

    static void Describe(engine::Type<WheelLibrary>& type);
};

}  // namespace Data
