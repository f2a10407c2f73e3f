/*
 * Switches the garage between groups of scene objects, one group to a tab. Requests travel as the
 * tab message, whether they come from a tab button or from this controller, and OpenTab answers by
 * changing what is visible and noting the current tab. A change of vehicle goes through
 * UpdateTabState, which may send such a message itself.
 */
#include "game/menu/MainMenuController.h"

#include "foundation/events/EventController.h"

namespace MainMenu {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

namespace {

/// Through the message, so that the tab buttons follow.
void SwitchTo(MainMenuTabs tab) {
    EventController::Invoke(DefaultEventMessage::OnTabButtonClicked, tab);
}

}  // namespace

void MainMenuController::Describe(Type<MainMenuController>& type) {
    type.Field("ColorTabObjects", &MainMenuController::ColorTabObjects);
    type.Field("WhellTabObjects", &MainMenuController::WhellTabObjects);
    type.Field("RimColorTabObjects", &MainMenuController::RimColorTabObjects);
    type.Field("UpgradeTabObjects", &MainMenuController::UpgradeTabObjects);
    type.Field("NeonTabObjects", &MainMenuController::NeonTabObjects);
    type.Field("WindowTabObjects", &MainMenuController::WindowTabObjects);
}
ENGINE_REGISTER(MainMenuController);

void MainMenuController::Created() {
    _carChanger = FindInScene<Manager::CarChanger>();
    // The map holds pointers to this object's own lists, so it follows later changes to them but
    // must not outlive the component. None has no entry.
    _allTabs = {{MainMenuTabs::Color, &ColorTabObjects},       {MainMenuTabs::Wheel, &WhellTabObjects},
                {MainMenuTabs::RimColor, &RimColorTabObjects}, {MainMenuTabs::Upgrade, &UpgradeTabObjects},
                {MainMenuTabs::Neon, &NeonTabObjects},         {MainMenuTabs::Window, &WindowTabObjects}};
}

void MainMenuController::Enabled() {
    EventController::AddListener(DefaultEventMessage::OnTabButtonClicked, this, &MainMenuController::OpenTab);
    // Needs a CarChanger in the scene, since the reference found in Created is used unchecked here
    // and below.
    _carChanger->OnCarChanged.Add({this, &MainMenuController::UpdateTabState});
}

void MainMenuController::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnTabButtonClicked, this, &MainMenuController::OpenTab);
    _carChanger->OnCarChanged.RemoveAll(this);
}

void MainMenuController::Started() {
    EventController::Invoke(DefaultEventMessage::HideSceneLoader);
    SwitchTo(MainMenuTabs::Color);
    // The change event only reports later changes, so the vehicle already on show is checked once
    // by hand.
    UpdateTabState(_carChanger->GetCurrentCarData());
}

// With None the second pass matches nothing, so the panels stay switched off. With Neon the first
// pass hides the objects of every tab and the second shows only Neon's.
void MainMenuController::OpenTab(MainMenuTabs tab) {
    // All go off first, since an object may belong to several tabs.
    for (const bool opening : {false, true}) {
        for (const auto& [candidate, objects] : _allTabs) {
            if (opening && candidate != tab) continue;
            for (const Ref<SceneObject>& object : *objects) object->SetActive(opening);
        }
    }
    _currentTab = tab;
}

void MainMenuController::UpdateTabState(Ref<Data::CarData> carData) {
    // Motorcycles have no use for the window tab, so it gives way to Color; their other tabs stay
    // open.
    if (carData->Type == Data::VehicleType::Motorcycle && _currentTab == MainMenuTabs::Window)
        SwitchTo(MainMenuTabs::Color);
    // Comes last so that it has the final word: a VIP motorcycle met on the window tab is sent to
    // Color and then to Upgrade.
    if (carData->IsVIP && _currentTab != MainMenuTabs::Upgrade) SwitchTo(MainMenuTabs::Upgrade);
}

}  // namespace MainMenu
