#pragma once

#include "game/economy/ProgressBar.h"
#include "game/garage/CarChanger.h"

namespace Morvane_Upgradables::Scripts {

/// Shows one upgrade line of the vehicle on the stand as two bars: where it is, and how far it can go.
class UpgradeSliderController : public engine::Component {
public:
    float MinValue = 0;
    float MaxValue = 0;
    engine::Ref<Morvane::Scripts::UI::ProgressBar> SliderObj;
    engine::Ref<Morvane::Scripts::UI::ProgressBar> MaxLine;
    UpgradeType Type = UpgradeType::Acceleration;

    void UpdateData(engine::Ref<Data::CarData> data);
    void Init(engine::Ref<UpgradableSo> upgradeData);
    void UpdateSlider();

    static void Describe(engine::Type<UpgradeSliderController>& type);

protected:
    void Started() override;

private:
    engine::Ref<Manager::CarChanger> _carChanger;
    engine::Ref<UpgradableSo> _upgradeData;
};

}  // namespace Morvane_Upgradables::Scripts
