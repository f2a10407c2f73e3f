/*
 * Wires each listed button to load its scene, and shows or hides the menu together with the cursor
 * that goes with it. Validate checks the entries that Created later dereferences. Created sets the
 * first state and FrameStep lets Escape change it; both go through Show, so visibility and cursor
 * change together.
 */
#include "vehicle/demo/Menu.h"

#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "vehicle/core/Settings.h"
#include "vehicle/sound/SoundHelper.h"
#include "vehicle/touch/InputHelper.h"

namespace Rudvane {

using namespace engine;

void Menu::ButtonScene::Describe(Type<ButtonScene>& type) {
    type.Field("Btn", &ButtonScene::Btn);
    type.Field("Scene", &ButtonScene::Scene);
}

void Menu::Describe(Type<Menu>& type) {
    type.Field("ButtonScenes", &Menu::ButtonScenes);
    type.Field("CanHideMainMenu", &Menu::CanHideMainMenu);
    type.Field("MainParent", &Menu::MainParent).Needed();
    type.Field("SplitScreenParent", &Menu::SplitScreenParent);
    type.Field("HelpTextGO", &Menu::HelpTextGO);
    type.Field("CursorMode", &Menu::CursorMode);
}
ENGINE_REGISTER(Menu);

std::string Menu::Validate() const {
    for (std::size_t index = 0; index < ButtonScenes.size(); ++index) {
        const ButtonScene& entry = ButtonScenes[index];
        if (!entry.Btn) return fmt::format("Menu.ButtonScenes[{}] needs a Btn", index);
        // A button that leads nowhere would say so only when it is pressed, and name no file.
        if (!Content::Exists("scenes/" + entry.Scene.SceneName))
            return fmt::format("Menu.ButtonScenes[{}]: there is no scene '{}'", index, entry.Scene.SceneName);
    }
    return {};
}

void Menu::Created() {
    Show(!CanHideMainMenu);
    for (const ButtonScene& entry : ButtonScenes) {
        // The lambda holds its own copy of the scene name, so it does not depend on the list entry
        // after the loop.
        entry.Btn->OnClick.Add({this, [scene = entry.Scene.SceneName] { Scenes::Load(scene); }});
    }
    if (HelpTextGO && GameSettings::IsMobilePlatform()) HelpTextGO->SetActive(false);
}

void Menu::Started() {
    if (!SplitScreenParent) return;
    SplitScreenParent->SetActive(InputHelper::InputSupportSplitScreen && SoundHelper::SoundSupportSplitScreen);
}

void Menu::FrameStep() {
    if (!CanHideMainMenu || !InputHelper::EscapeWasPresed()) return;
    // With fewer than two scenes in the build list, Escape can only hide the menu; with two or
    // more it toggles, taking the parent's own active flag as the present state.
    Show(Scenes::BuildList().size() >= 2 && !MainParent->IsActiveSelf());
}

void Menu::Show(bool shown) {
    MainParent->SetActive(shown);
    if (!GameSettings::IsMobilePlatform()) Service<Screen>().Cursor = shown ? CursorLock::None : CursorMode;
}

}  // namespace Rudvane
