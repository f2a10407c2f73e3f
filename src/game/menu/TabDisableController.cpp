/*
 * Keeps one tab button's lock and text colour matched to the current vehicle. Created stores the
 * text's own colour before a fade can alter it; Enabled then subscribes and at once evaluates the
 * current vehicle, and Follow does so again on a change.
 */
#include "game/menu/TabDisableController.h"

#include "engine/Core.h"
#include "engine/animation/Tweens.h"

namespace MainMenu::UI {

using namespace engine;

void TabDisableController::Describe(Type<TabDisableController>& type) {
    type.Field("ActiveOnVIPCars", &TabDisableController::ActiveOnVIPCars);
    type.Field("ActiveOnNonVIPCars", &TabDisableController::ActiveOnNonVIPCars);
    type.Field("ActiveOnMotorcycles", &TabDisableController::ActiveOnMotorcycles);
    type.Field("Text", &TabDisableController::Text).Needed();
    type.Field("ColorDisableColor", &TabDisableController::ColorDisableColor, ranges::Shares);
}
ENGINE_REGISTER(TabDisableController);

void TabDisableController::Created() {
    _button = Find<Button>();
    _carChanger = FindInScene<Manager::CarChanger>();
    _defaultColor = Text->Color();
}

void TabDisableController::Enabled() {
    _carChanger->OnCarChanged.Add({this, &TabDisableController::Follow});
    Follow(_carChanger->GetCurrentCarData());
}

void TabDisableController::Follow(Ref<Data::CarData> vehicle) {
    constexpr float FadeSeconds = 0.35f;
    // Both conditions must hold: a non-VIP motorcycle with ActiveOnNonVIPCars true and
    // ActiveOnMotorcycles false gives true && false, so its button locks.
    const bool usable = (vehicle->IsVIP ? ActiveOnVIPCars : ActiveOnNonVIPCars) &&
                        (vehicle->Type != Data::VehicleType::Motorcycle || ActiveOnMotorcycles);
    // The lock acts at once, while the colour takes 0.35 s to follow.
    _button->SetInteractable(usable);
    _colorChangeTween.Kill();
    _colorChangeTween = Tweens::Property(this, Text, &Graphic::Color, &Graphic::SetColor,
                                         usable ? _defaultColor : ColorDisableColor, FadeSeconds);
}

}  // namespace MainMenu::UI
