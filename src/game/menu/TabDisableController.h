/*
 * Holds the switches and references for a check that runs on enabling, at start and on a change of
 * vehicle, with the listener kept only while enabled.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/garage/CarChanger.h"

namespace MainMenu::UI {

/// Locks and greys out a tab's button for the vehicles that have no use for it.
class TabDisableController : public engine::Component {
public:
    // With all three switches left false the tab is locked for every vehicle.
    bool ActiveOnVIPCars = false;
    bool ActiveOnNonVIPCars = false;
    bool ActiveOnMotorcycles = false;
    engine::Ref<engine::Text> Text;
    engine::Color ColorDisableColor;

    static void Describe(engine::Type<TabDisableController>& type);

protected:
    void Created() override;
    void Enabled() override;
    // Enabled evaluates too; repeating it ends in the same state, since Follow replaces the
    // running fade.
    void Started() override { Follow(_carChanger->GetCurrentCarData()); }
    void Disabled() override { _carChanger->OnCarChanged.RemoveAll(this); }

private:
    void Follow(engine::Ref<Data::CarData> vehicle);

    engine::Ref<engine::Button> _button;
    engine::Ref<Manager::CarChanger> _carChanger;
    engine::Color _defaultColor;
    engine::Tween _colorChangeTween;
};

}  // namespace MainMenu::UI
