/*
 * Draws an upgrade line's present value and its value at the maximum level as two bars on one
 * scale. Started subscribes to vehicle changes, UpdateData picks the vehicle's line, and Init
 * attaches to that line so that its level changes redraw the bars.
 */
#include "game/garage/UpgradeSliderController.h"

namespace Morvane_Upgradables::Scripts {

using namespace engine;

void UpgradeSliderController::Describe(engine::Type<UpgradeSliderController>& type) {
    // Free: the ends of whichever upgrade line the slider shows, whose values hold to no narrower range.
    type.Field("MinValue", &UpgradeSliderController::MinValue, ranges::Default);
    type.Field("MaxValue", &UpgradeSliderController::MaxValue, ranges::Default);
    type.Field("SliderObj", &UpgradeSliderController::SliderObj);
    type.Field("MaxLine", &UpgradeSliderController::MaxLine);
    type.Field("Type", &UpgradeSliderController::Type);
}
ENGINE_REGISTER(UpgradeSliderController);

void UpgradeSliderController::Started() {
    _carChanger = FindInScene<Manager::CarChanger>();
    _carChanger->OnVisualCarChanged.Add({this, &UpgradeSliderController::UpdateData});
    UpdateData(_carChanger->GetCurrentCarData());
}

void UpgradeSliderController::UpdateData(Ref<Data::CarData> data) {
    // A vehicle without a line of this type leaves the former line on show.
    if (const Ref<UpgradableSo> line = data->LineOf(Type)) Init(line);
}

void UpgradeSliderController::Init(Ref<UpgradableSo> upgradeData) {
    // Otherwise level changes of the former line would still redraw this slider.
    if (_upgradeData) _upgradeData->OnLevelChanged.RemoveAll(this);
    _upgradeData = upgradeData;
    _upgradeData->OnLevelChanged.Add({this, &UpgradeSliderController::UpdateSlider});
    UpdateSlider();
}

void UpgradeSliderController::UpdateSlider() {
    // With ends of 100 and 300, a value of 150 fills a quarter of the bar.
    SliderObj->SetProgress(InverseLerp(MinValue, MaxValue, _upgradeData->CurrentValue()));
    MaxLine->SetProgress(InverseLerp(MinValue, MaxValue, _upgradeData->GetMaxValue()));
}

}  // namespace Morvane_Upgradables::Scripts
