#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/garage/CarChanger.h"
#include "game/menu/WheelButton.h"

namespace MainMenu::UI {

/// Makes one button for each car wheel, and turns them into the wheels of the selected vehicle's kind.
class WheelButtonGenerator : public engine::Component {
public:
    engine::Ref<WheelButton> ButtonTemplate;
    engine::Ref<Data::WheelLibrary> Library;
    engine::Ref<engine::Transform> Parent;

    std::string Validate() const override;
    static void Describe(engine::Type<WheelButtonGenerator>& type);

protected:
    void Started() override;

private:
    void ShowWheelsOf(engine::Ref<Data::CarData> vehicle);

    std::vector<engine::Ref<WheelButton>> _buttons;
    engine::Ref<Manager::CarChanger> _carChanger;
};

}  // namespace MainMenu::UI
