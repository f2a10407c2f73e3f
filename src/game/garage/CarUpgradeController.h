#pragma once

#include "game/garage/CarDataHolder.h"

namespace Rudvane {
class CarController;
}

namespace CarManagement {

/// Tunes a drivable vehicle to the levels of its four upgrade lines.
class CarUpgradeController : public engine::Component {
public:
    float DefaultSteerAngle = 25;  ///< degrees, at a handling value of 1

    void UpdateAcceleration();
    void UpdateSpeed();
    void UpdateBreak();
    void UpdateHandling();

    static void Describe(engine::Type<CarUpgradeController>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    using Line = Data::CarData::UpgradeLine;

    Line _accelerationUpgrade() const { return _carDataHolder->Data->AccelerationUpgrade; }
    Line _speedUpgrade() const { return _carDataHolder->Data->SpeedUpgrade; }
    Line _breakUpgrade() const { return _carDataHolder->Data->BreakUpgrade; }
    Line _handlingUpgrade() const { return _carDataHolder->Data->HandlingUpgrade; }

    /// Each line with what applies it; nothing for a vehicle without a record.
    std::vector<std::pair<Line, engine::Callback<>>> Lines();

    engine::Ref<Rudvane::CarController> _carController;
    engine::Ref<CarDataHolder> _carDataHolder;
};

}  // namespace CarManagement
