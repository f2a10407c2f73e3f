/*
 * Takes requests to change the scene, by index, by name or as a reload, and runs one at a time. An
 * accepted request plays the show animations, waits for a popup to close, and then asks the engine
 * for the scene. Hiding is a separate sequence that a message or a failed load starts. The two
 * share _alreadyLoading, which turns further requests away, and _hiding, whose renewal cancels a
 * hide still in progress.
 */
#include "utils/scene_loading/SceneLoader.h"

#include <algorithm>

#include "engine/feedback/TimeScaleManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventController.h"
#include "foundation/timers/TimersController.h"
#include "foundation/variables/Variables.h"
#include "utils/scene_loading/IPopupCloseWatcher.h"
#include "utils/tweening/Tweener.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;
using namespace helpful;

namespace {

Routine WaitForUnfocusPopup() {
    const Ref<IPopupCloseWatcher> popups = FindInScene<IPopupCloseWatcher>();
    // Without a popup manager in the scene there is nothing to wait for.
    if (!popups) co_return;

    // The callback holds its own copy of this task, so it stays valid if the routine ends first;
    // completing the copy also completes this one.
    const Task<> closed;
    popups->ListenToPopupClose(PopupNames::UnfocusPopup, {popups, [closed] { closed.Complete(); }});
    // A manager that is gone or switched off will never answer.
    while (!closed.IsDone() && popups && popups.As<Component>()->GetSceneObject().IsActive()) co_await NextFrame();
}

}  // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Extends<Singleton>();
    type.Field("_canvas", &SceneLoader::_canvas);
    type.Field("_tweener", &SceneLoader::_tweener);
    type.Field("_onSceneLoaderShowAnimationIndexes", &SceneLoader::_onSceneLoaderShowAnimationIndexes);
    type.Field("_onSceneLoaderCloseAnimationIndexes", &SceneLoader::_onSceneLoaderCloseAnimationIndexes);
    type.Operation("ReloadScene", &SceneLoader::ReloadScene);
    type.Operation("HideSceneLoader", &SceneLoader::HideSceneLoader);
    const auto scenes = [](const SceneLoader&) { return Scenes::BuildList().size(); };
    // A pointer to a method does not carry default arguments, so the form with one parameter goes
    // through OnLoadScene.
    type.Operation("LoadScene", &SceneLoader::OnLoadScene).Picks("scenes of the project", scenes);
    type.Operation("LoadScene", Overload<int, bool>(&SceneLoader::LoadScene)).Picks("scenes of the project", scenes);
    // The form without a parameter reloads by build index, whereas the one with a bool looks the
    // active scene up by name.
    type.Operation("ReloadScene", &SceneLoader::OnReloadScene);
}
ENGINE_REGISTER(SceneLoader);

void SceneLoader::Enabled() {
    // These stay while the loader is disabled, and leave the bus with it.
    EventController::AddListener(DefaultEventMessage::LoadScene, this, &SceneLoader::OnLoadScene);
    EventController::AddListener(DefaultEventMessage::ReloadScene, this, &SceneLoader::OnReloadScene);
    EventController::AddListener(DefaultEventMessage::HideSceneLoader, this, &SceneLoader::HideSceneLoader);
    EventController::AddListener(DefaultEventMessage::LoadSceneByStringVariable, this,
                                 Overload<Ref<VariableString>>(&SceneLoader::LoadScene));
}

void SceneLoader::LoadScene(int sceneIndex, bool) {
    if (!_alreadyLoading) ShowSceneLoader(sceneIndex);
}

// The variable must be set, as it is read without a test.
void SceneLoader::LoadScene(Ref<VariableString> variableString) {
    LoadIfListed(variableString->Value());
}

void SceneLoader::ReloadScene(bool) {
    LoadIfListed(Scenes::ActiveName());
}

void SceneLoader::OnReloadScene() {
    LoadScene(Scenes::ActiveIndex());
}

void SceneLoader::LoadIfListed(const std::string& name) {
    if (_alreadyLoading) return;
    const int sceneIndex = Scenes::IndexOf(name);
    // Nothing has been touched at this point, so an unknown name leaves the canvas and the loading
    // flag as they were.
    if (sceneIndex < 0) return Log::Error("Scene with name {} not found", name);
    ShowSceneLoader(sceneIndex);
}

void SceneLoader::HideSceneLoader() {
    if (!_tweener) return;
    // The wait ignores the time scale, so a paused game does not hold it up. Timer and routine
    // both hang on _hiding, so one renewal stops whichever is active.
    TimersController::After({0.1, TimersController::Scheduler::IgnoreTimeScale},
                            {_hiding, [this] { engine::StartRoutine(_hiding, CloseRoutine()); }});
}

// Does not test _alreadyLoading itself; callers must do so first, or two load routines could run
// side by side.
void SceneLoader::ShowSceneLoader(int sceneIndex) {
    // Otherwise a hide begun for the last scene could switch the canvas off during this load.
    _hiding.Renew();
    // Set on each load, so that the object comes back after a load without it: index 3 switches it
    // off, and a following load of index 2 switches it on again.
    if (_canvas) _canvas->GetSceneObject().SetActive(sceneIndex != SceneWithoutLoader);
    _alreadyLoading = true;
    Log::Info("Loading scene with index {}", sceneIndex);
    engine::StartRoutine(this, LoadRoutine(sceneIndex));
}

Routine SceneLoader::LoadRoutine(int sceneIndex) {
    if (_tweener) {
        if (_canvas) _canvas->SetEnabled(true);
        // A close animation cut short by this load may still be running and would work against the
        // show animation.
        for (const int index : _onSceneLoaderCloseAnimationIndexes) _tweener->StopTween(index);
        for (const int index : _onSceneLoaderShowAnimationIndexes) _tweener->StartTween(index);
        Log::Info("Started loading scene with index {}", sceneIndex);
        co_await WaitForPresets(_onSceneLoaderShowAnimationIndexes);
    }
    co_await LoadNextScene(sceneIndex);
}

Routine SceneLoader::LoadNextScene(int sceneIndex) {
    Log::Info("Loaded scene with index {} ready to load next scene", sceneIndex);
    co_await WaitForUnfocusPopup();

    _alreadyLoading = false;
    // Keeps a slowed or stopped time scale from carrying over into the next scene.
    Service<TimeScaleManager>().Reset();
    // When the scene fails to load, nothing else would ever take the canvas down.
    Scenes::Load(sceneIndex).Then({_hiding, [this](bool loaded) {
                                       if (!loaded) HideSceneLoader();
                                   }});
}

Routine SceneLoader::CloseRoutine() {
    // Tested again because the tweener may have gone during the delay before this routine.
    if (_tweener) {
        for (const int index : _onSceneLoaderCloseAnimationIndexes) _tweener->StartTween(index);
    }
    co_await WaitForPresets(_onSceneLoaderCloseAnimationIndexes);
    // Disables the canvas component but leaves its object active; LoadRoutine enables the
    // component again.
    if (_canvas) _canvas->SetEnabled(false);
}

/// A preset that was killed, or never started, counts as done.
Routine SceneLoader::WaitForPresets(std::vector<int> indexes) {
    const auto isRunning = [this](int index) { return _tweener && _tweener->IsRunning(index); };
    // The test comes after the wait, so at least one frame passes even for an empty list. The list
    // is the routine's own copy and stays valid across frames.
    do {
        co_await NextFrame();
    } while (std::ranges::any_of(indexes, isRunning));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
