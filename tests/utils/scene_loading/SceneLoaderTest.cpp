/*
 * Checks the change from one scene to another behind a covering canvas: fade in, load, and fade
 * out on request. The loader is driven both by direct calls and by global events, and its two
 * fades are presets of a Tweener on the same object. Most tests ask whether the active scene
 * changes within half a second and whether the canvas is still up. The others put obstacles in the
 * way, such as a pause, presets that do not complete, an open popup or a scene that does not
 * exist.
 */
#include "engine/content/Content.h"
#include "engine/feedback/TimeScaleManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/events/EventController.h"
#include "foundation/variables/Variables.h"
#include "support/EngineTest.h"
#include "utils/scene_loading/IPopupCloseWatcher.h"
#include "utils/scene_loading/SceneLoader.h"
#include "utils/tweening/Tweener.h"

namespace {

using namespace engine;
using namespace helpful;

// Keeps the callback instead of calling it, so the test decides when the popup counts as closed. A
// later request replaces the one before.
class HeldPopups : public Component, public IPopupCloseWatcher {
public:
    void ListenToPopupClose(PopupNames, Callback<> callback) override { Close = callback; }

    Callback<> Close;
};

class SceneLoading : public test::EngineTest {
protected:
    SceneLoading() {
        // Menu and Blank hold nothing, while Level is full of work that is still running when the
        // scene is left: a timer and a key that both raise a reload, a large pool, a long tween
        // and a delayed controller.
        WriteContent("scenes/Menu.yaml", "[]");
        WriteContent("scenes/Blank.yaml", "[]");
        WriteContent("scenes/Level.yaml", R"(
            - name: Pending
              components:
                - TimerEvent: {_onStart: true, _time: 1, OnTimerCompleted: [EventInvokerBase.Raise]}
                - EventInvokerBase: ReloadScene
                - PoolObjectManager: {_createPoolOnStart: true, PoolTemplate: crate, PoolSize: 999}
                - Tweener: {_startOnAwake: true, _tweensOnStart: [0], _tweenInfos: [{scale: ., to: 2, time: 9}]}
                - DynamicResolutionController: {_onStartDelay: {Time: 1, Scheduler: TimeScale}}
                - InputPlayer:
                    _defaultPlayerId: 0
                    _activateOnDefault: true
                    _inputInfoEvents:
                      - {InputInfo: HandBrake, InputActionType: Button, InputButtonEvent: [EventInvokerBase.Raise]}
        )");
        WriteContent("crate.yaml", "name: Crate");
        // Starts out hidden. Preset 0 fades the cover in and preset 1 fades it out, each in 0.2 s
        // and regardless of the time scale, so that they also run while the game is paused.
        Loader = Spawn(R"(
            components:
              - Canvas: {enabled: false}
              - CanvasGroup: {Alpha: 0}
              - Tweener:
                  _tweenInfos:
                    - {fade: ., to: 1, time: 0.2, _ignoreTimescale: true}
                    - {fade: ., to: 0, time: 0.2, _ignoreTimescale: true}
              - SceneLoader:
                  _initializeOnAwake: true
                  _canvas: .
                  _tweener: .
                  _onSceneLoaderShowAnimationIndexes: [0]
                  _onSceneLoaderCloseAnimationIndexes: [1]
        )")
                     ->Find<SceneLoader>();
    }

    // Half a second leaves room for the fade of 0.2 s and the load. A false result means only that
    // the scene was not reached within that time.
    bool Reaches(const std::string& scene) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, 0.5);
    }
    bool IsCovered() const { return Loader->_canvas->IsActiveAndEnabled(); }

    Ref<SceneLoader> Loader;
};

TEST_F(SceneLoading, ASceneChangesBehindTheLoaderEvenWhilePaused) {
    // With time at zero the load must still go through, and the new scene must start at normal
    // speed.
    Service<TimeScaleManager>().Set(0);
    RunFrames();
    EventController::Invoke(DefaultEventMessage::LoadScene, 2);
    // Comes while the first request is under way and must be ignored, so Level, scene 2, is the
    // one reached.
    EventController::Invoke(DefaultEventMessage::LoadScene, 1);
    ASSERT_TRUE(Reaches("Level"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Loader->Find<CanvasGroup>()->Alpha(), 1);

    EXPECT_TRUE(IsCovered());
    // The cover stays up after the load until it is told to go.
    EventController::Invoke(DefaultEventMessage::HideSceneLoader);
    RunSeconds(0.4);
    EXPECT_FALSE(IsCovered());

    // The level's timers, pool, tween and input subscription are pending, and none of them may reach the next scene.
    Loader->LoadScene(SceneLoader::SceneWithoutLoader);
    // This way of loading leaves the canvas out altogether, so it must not come up even for a
    // moment after the call.
    EXPECT_FALSE(IsCovered());
    ASSERT_TRUE(Reaches("Blank"));
    // An ordinary object that a reload would wipe out. If the old timer or the key press still
    // reached the loader, the marker would be gone after the two seconds, which outlast the timer
    // of one.
    const auto marker = SceneObject::Create("Marker");
    Service<Input>().Feed().SetKey(Key::Space, true);
    RunSeconds(2);
    EXPECT_TRUE(marker);
    // The pool had most of its 999 copies still to make. Leaving the scene must stop that and let
    // go of the template.
    EXPECT_FALSE(Content::IsLoaded("crate"));
}

TEST_F(SceneLoading, PresetsThatNeverCompleteDoNotHoldItUp) {
    // The Tweener has only presets 0 and 1, so 7 and -1 do not exist. Preset 0 is then stopped
    // just after it starts. None of these can report an end, and the loader must not wait for one.
    Loader->_onSceneLoaderShowAnimationIndexes = {0, 7};
    Loader->_onSceneLoaderCloseAnimationIndexes = {-1};
    Loader->LoadScene(1);
    Loader->_tweener->StopTween(0);
    ASSERT_TRUE(Reaches("Menu"));
    Loader->HideSceneLoader();
    RunSeconds(0.2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(SceneLoading, ItWaitsForThePopupManagerOnlyWhileThereIsOne) {
    const auto popups = Make<HeldPopups>();
    // The load would otherwise destroy the watcher along with the old scene, and the second half
    // of the test needs it again.
    popups->GetSceneObject().KeepAcrossLoads();
    Loader->LoadScene(1);
    EXPECT_FALSE(Reaches("Menu"));
    popups->Close();
    EXPECT_TRUE(Reaches("Menu"));

    Loader->LoadScene(2);
    EXPECT_FALSE(Reaches("Level"));
    // The callback is not called this time. The disappearance of the watcher alone must end the
    // wait.
    popups->Destroy();
    EXPECT_TRUE(Reaches("Level"));
}

TEST_F(SceneLoading, ANewLoadCancelsAPendingHide) {
    // 0.04 s falls in the middle of the fade out and 0.2 s right at its end. In both cases the
    // rest of the hiding must not run after the new load has covered the screen again.
    for (const double hiddenFor : {0.04, 0.2}) {
        Loader->HideSceneLoader();
        RunSeconds(hiddenFor);
        Loader->LoadScene(1);
        RunSeconds(1);
        EXPECT_TRUE(IsCovered()) << hiddenFor;
        EXPECT_EQ(Loader->Find<CanvasGroup>()->Alpha(), 1);
    }
}

TEST_F(SceneLoading, NamesComeFromTheBuildListAndFailuresLeaveItIdle) {
    const auto name = Content::Create<VariableString>(Loader);
    name->SetValue("Nowhere");
    EventController::Invoke(DefaultEventMessage::LoadSceneByStringVariable, name);
    EXPECT_TRUE(TookError("Scene with name Nowhere not found"));

    // There is no such index. The failure must be reported, and the cover must not stay up over a
    // scene that will not come.
    Loader->LoadScene(99);
    RunSeconds(1);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(IsCovered());

    // The same variable is used with a new value, so the name is read when the event arrives. It
    // also shows that the two failures have not left the loader stuck.
    name->SetValue("Menu");
    EventController::Invoke(DefaultEventMessage::LoadSceneByStringVariable, name);
    ASSERT_TRUE(Reaches("Menu"));
    // A reload does not change the name of the active scene, so the loss of this marker is what
    // proves it took place.
    const auto marker = SceneObject::Create("Marker");
    Loader->ReloadScene();
    RunSeconds(0.5);
    EXPECT_FALSE(marker);
}

}  // namespace
