/*
 * Carries a wheel together with its vehicle kind, since the library is given both to find the
 * wheel's index and to select it. WheelButtonGenerator calls Initialize; until then the wheel is
 * null and a press has nothing to pass on.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/garage/CarChanger.h"

namespace MainMenu {

/// One model of wheel: pressing it tries it on, and its buy button unlocks it.
class WheelButton : public engine::Component {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<Data::WheelLibrary> Library;
    engine::Ref<Morvane::Scripts::UI::Buyer> Buyer;
    engine::Ref<engine::SceneObject> LockState;
    engine::Ref<engine::SceneObject> SelectState;

    // Can be called again: the generator hands the same button another wheel when the vehicle
    // changes.
    void Initialize(engine::Ref<Data::WheelData> wheelData, Data::VehicleType type);
    void OnClick() { Library->OnSelected(_wheelData, _type); }
    void OnBought();

    static void Describe(engine::Type<WheelButton>& type);

protected:
    void Created() override;

private:
    void SetSelectedState(int index);

    engine::Ref<Data::WheelData> _wheelData;
    // Must name the kind whose list _wheelData came from.
    Data::VehicleType _type = Data::VehicleType::Car;
    engine::Ref<engine::Button> _button;
    engine::Ref<Manager::CarChanger> _carChanger;
};

}  // namespace MainMenu
