#include "vehicle/demo/Menu.h"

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
    const auto bare = std::ranges::find(ButtonScenes, nullptr, &ButtonScene::Btn);
    if (bare == ButtonScenes.end()) return {};
    return fmt::format("Menu.ButtonScenes[{}] needs a Btn", bare - ButtonScenes.begin());
}

void Menu::Created() {
    Show(!CanHideMainMenu);
    for (const ButtonScene& entry : ButtonScenes) {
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
    Show(Scenes::BuildList().size() >= 2 && !MainParent->IsActiveSelf());
}

void Menu::Show(bool shown) {
    MainParent->SetActive(shown);
    if (!GameSettings::IsMobilePlatform()) Service<Screen>().Cursor = shown ? CursorLock::None : CursorMode;
}

}  // namespace Rudvane
