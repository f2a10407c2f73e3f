#pragma once

#include <vector>

#include "game/garage/CarChanger.h"

namespace MainMenu {

/// `Color` is the body's paint, `Wheel` the wheel models, `RimColor` their paint.
ENGINE_ENUM(MainMenuTabs, None, Color, Wheel, Upgrade, Neon, Window, RimColor);

/// Shows one of the garage's panels at a time, and leaves those that the selected vehicle has no use for.
class MainMenuController : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    Objects ColorTabObjects;
    Objects WhellTabObjects;
    Objects RimColorTabObjects;
    Objects UpgradeTabObjects;
    Objects NeonTabObjects;
    Objects WindowTabObjects;

    void OpenTab(MainMenuTabs tab);
    void UpdateTabState(engine::Ref<Data::CarData> carData);

    static void Describe(engine::Type<MainMenuController>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    std::vector<std::pair<MainMenuTabs, const Objects*>> _allTabs;
    engine::Ref<Manager::CarChanger> _carChanger;
    MainMenuTabs _currentTab = MainMenuTabs::None;
};

}  // namespace MainMenu
