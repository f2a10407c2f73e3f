/*
 * In debug mode, lets a player hide or show a set of canvases and reload the scene by input.
 * Enabled asks the scene for an IDebugModeSource and subscribes only if it reports debug mode.
 * Both inputs share the handler OnInput, which tells them apart by comparing the event.
 */
#include "utils/settings/GameplayShowcaser.h"

#include "engine/input/MappedInput.h"
#include "utils/scene_loading/SceneLoader.h"
#include "utils/settings/IDebugModeSource.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void GameplayShowcaser::Describe(Type<GameplayShowcaser>& type) {
    type.Field("_uiCanvases", &GameplayShowcaser::_uiCanvases);
    type.Field("_uiDeactivatedOnStart", &GameplayShowcaser::_uiDeactivatedOnStart);
    type.Field("_uiSwitchInputInfo", &GameplayShowcaser::_uiSwitchInputInfo);
    type.Field("_sceneReloadInputInfo", &GameplayShowcaser::_sceneReloadInputInfo);
}
ENGINE_REGISTER(GameplayShowcaser);

void GameplayShowcaser::Enabled() {
    const Ref<IDebugModeSource> debug = FindInScene<IDebugModeSource>();
    if (!debug || !debug->DebugMode()) return;
    // Going through ShowCanvases also clears _isCanvasEnabled, so the first switch input shows the
    // canvases instead of hiding them again.
    if (_uiDeactivatedOnStart) ShowCanvases(false);

    ActionPlayer* player = Service<MappedInput>().FindPlayer(0);
    _uiSwitchInputInfo.SubscribeToInputEvent(player, {this, &GameplayShowcaser::OnInput});
    _sceneReloadInputInfo.SubscribeToInputEvent(player, {this, &GameplayShowcaser::OnInput});
}

// Also runs when Enabled returned early and subscribed nothing.
void GameplayShowcaser::Disabled() {
    _uiSwitchInputInfo.UnsubscribeFromInputEvent({this, &GameplayShowcaser::OnInput});
    _sceneReloadInputInfo.UnsubscribeFromInputEvent({this, &GameplayShowcaser::OnInput});
}

void GameplayShowcaser::OnInput(const ActionEvent& event) {
    if (_uiSwitchInputInfo.SameInput(event)) {
        ShowCanvases(!_isCanvasEnabled);
    } else if (_sceneReloadInputInfo.SameInput(event)) {
        SceneLoader::Instance()->ReloadScene();
    }
}

void GameplayShowcaser::ShowCanvases(bool shown) {
    // The flag is the state that OnInput flips. It is set even when the list is empty or holds
    // unset canvases.
    _isCanvasEnabled = shown;
    for (const Ref<Canvas>& canvas : _uiCanvases) {
        if (canvas) canvas->SetEnabled(shown);
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
