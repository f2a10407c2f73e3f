/*
 * Lets a button open and close a garage tab and show whether that tab is open. A click changes
 * nothing here directly: it sends the tab message, and the highlight and label colour change when
 * that message comes back. Buttons therefore also follow switches made by the controller.
 */
#include "game/menu/MainMenuTabButton.h"

#include "engine/Core.h"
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
    // Read before any message can recolour the label, so that the inactive state has its own
    // colour to return to.
    _defaultTextColor = _text->Color();
    _tabFocusObj = &GetTransform().Child(0).GetSceneObject();
}

void MainMenuTabButton::Enabled() {
    _button->OnClick.Add({this, &MainMenuTabButton::OnClick});
    EventController::AddListener(DefaultEventMessage::OnTabButtonClicked, this, &MainMenuTabButton::OnTabButtonClicked);
}

void MainMenuTabButton::Disabled() {
    _button->OnClick.RemoveAll(this);
    EventController::RemoveListener(DefaultEventMessage::OnTabButtonClicked, this,
                                    &MainMenuTabButton::OnTabButtonClicked);
}

void MainMenuTabButton::OnClick() {
    // Clicking Neon while it is open sends None, which hides the panels and clears this button's
    // highlight.
    EventController::Invoke(DefaultEventMessage::OnTabButtonClicked, _isActive ? MainMenuTabs::None : Tab);
}

void MainMenuTabButton::OnTabButtonClicked(MainMenuTabs tab) {
    _isActive = tab == Tab;
    _tabFocusObj->SetActive(_isActive);
    _text->SetColor(_isActive ? Color::White : _defaultTextColor);
}

}  // namespace MainMenu
