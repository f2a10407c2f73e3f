/*
 * Links tab buttons through one broadcast event, and locks a tab for vehicles it does not suit. A
 * click only sends the tab now wanted; each enabled button, the clicked one included, then sets
 * its own highlight from that message, so no button needs to know the others. The locking class
 * works out its state from the current vehicle on enabling and again on a change of vehicle.
 */
#include "game/menu/TabButtons.h"

#include "engine/animation/Tweens.h"
#include "foundation/events/EventController.h"

namespace MainMenu {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

void MainMenuTabButton::Describe(Type<MainMenuTabButton>& type) {
    type.Field("Tab", &MainMenuTabButton::Tab);
}
ENGINE_REGISTER(MainMenuTabButton);

void MainMenuTabButton::Created() {
    _button = Find<Button>();
    _text = Find<Text>();
    // Read before a highlight turns the text white, so that there is a colour to go back to.
    _defaultTextColor = _text->Color();
    // The focus object has to be the first child, since only its place picks it out.
    _tabFocusObj = &GetTransform().Child(0).GetSceneObject();
}

void MainMenuTabButton::Enabled() {
    _button->OnClick.Add({this, &MainMenuTabButton::OnClick});
    EventController::AddListener(DefaultEventMessage::OnTabButtonClicked, this, &MainMenuTabButton::OnTabButtonClicked);
}

void MainMenuTabButton::Disabled() {
    // Undoes both subscriptions of Enabled, so that enabling again does not add a second pair.
    _button->OnClick.RemoveAll(this);
    EventController::RemoveListener(DefaultEventMessage::OnTabButtonClicked, this,
                                    &MainMenuTabButton::OnTabButtonClicked);
}

void MainMenuTabButton::OnClick() {
    // A press on the open tab sends None instead of its own value; the button's own listener then
    // finds that None differs from Tab and drops the highlight.
    EventController::Invoke(DefaultEventMessage::OnTabButtonClicked, _isActive ? MainMenuTabs::None : Tab);
}

void MainMenuTabButton::OnTabButtonClicked(MainMenuTabs tab) {
    _isActive = tab == Tab;
    _tabFocusObj->SetActive(_isActive);
    _text->SetColor(_isActive ? Color::White : _defaultTextColor);
}

namespace UI {

void TabDisableController::Describe(Type<TabDisableController>& type) {
    type.Field("ActiveOnVIPCars", &TabDisableController::ActiveOnVIPCars);
    type.Field("ActiveOnNonVIPCars", &TabDisableController::ActiveOnNonVIPCars);
    type.Field("ActiveOnMotorcycles", &TabDisableController::ActiveOnMotorcycles);
    type.Field("Text", &TabDisableController::Text);
    type.Field("ColorDisableColor", &TabDisableController::ColorDisableColor);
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
    // A VIP motorcycle needs both ActiveOnVIPCars and ActiveOnMotorcycles; for a car the last
    // switch plays no part.
    const bool usable = (vehicle->IsVIP ? ActiveOnVIPCars : ActiveOnNonVIPCars) &&
                        (vehicle->Type != Data::VehicleType::Motorcycle || ActiveOnMotorcycles);
    _button->SetInteractable(usable);
    // The earlier fade is stopped first, or two would write the text's colour at once when
    // vehicles change quickly.
    _colorChangeTween.Kill();
    _colorChangeTween = Tweens::Property(this, Text, &Graphic::Color, &Graphic::SetColor,
                                         usable ? _defaultColor : ColorDisableColor, FadeSeconds);
}

}  // namespace UI
}  // namespace MainMenu
