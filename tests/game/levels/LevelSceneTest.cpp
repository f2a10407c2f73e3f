/*
 * Plays the game's own scenes from start-up through the menu into the level, endless and race
 * modes, and checks what a player would find there. A typical test calls StartUp, then EnterLevel,
 * changes something through a saved value, an event or a direct call, lets the game run for a
 * while and reads the outcome from the widgets, the popups or the objects of the scene. Saved
 * values carry over from one scene to the next, so the moment of saving matters: a scene may read
 * a value as it loads, or write its own over it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundManager.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sight.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/GameInfo.h"
#include "game/levels/RunFlow.h"
#include "game/levels/VehicleSpawner.h"
#include "kit/popups/PopupUIManager.h"
#include "support/InterfaceTest.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;
using namespace helpful;
using testing::Contains;

/// The game's own scenes, where a test needs to see or set more than a player can.
class LevelSceneTest : public test::InterfaceTest {
protected:
    // Comes back once the start-up scene has given way to the menu. The assertion returns from
    // this helper alone, so after a failed start-up the calling test still runs on.
    void StartUp() {
        Scenes::Load("Startup");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
    }

    // Loads the scene afresh on each call, so a second call within a test replaces the run in
    // progress. The second that follows lets the new scene settle before anything is read from it.
    void EnterLevel() {
        Scenes::Load("Level");
        RunSeconds(1);
    }

    // Sends the bare loss event without a LossReport, so the game learns that the run is lost but
    // not why.
    static void Lose(bool toAnotherPlayer = false) {
        EventController::Invoke(DefaultEventMessage::OnPlayerLose, toAnotherPlayer);
    }
    static bool IsOpen(PopupNames name) { return PopupUIManager::Instance()->IsPopupOpened(name); }
    // An object that is active but that Sight does not judge reachable counts as not shown.
    static bool IsShown(std::string_view name) { return Sight::FindByName(name).State == Reach::Reachable; }
    // Needs a scene with a VehicleSpawner in it. The reference turns empty once the vehicle is
    // destroyed, which is how tests notice that the scene was loaded again.
    static Ref<Rudvane::CarController> Vehicle() { return FindInScene<Game::VehicleSpawner>()->CarController; }
};

// The settings are saved before the scene loads, because start-up applies them. The muted music,
// the volume and the graphics level are read while start-up is still running, when the saved
// control type is also still Mobile.
TEST_F(LevelSceneTest, StartUpTakesSixSecondsAndAppliesTheSavedSettings) {
    SaveController::Save(GameValues::ControlType, "Mobile");
    SaveController::Save(GameValues::MusicEnabled, false);
    SaveController::Save("SfxVolume", -20.0f);
    SaveController::Save("GraphicsQuality", 0);
    Scenes::Load("Startup");
    RunSeconds(5.9);
    EXPECT_EQ(SaveController::Load(GameValues::ControlType, ""), "Mobile");
    EXPECT_TRUE(SoundManager::IsMuted(SoundTrack::Music));
    EXPECT_NEAR(*Content::Load<AudioMixer>("mixer")->Parameter("SfxVolume"), -20, 0.01f);
    EXPECT_EQ(RenderSettings::Current().Level(), 0);

    // This makes 6.9 s in all, so the six seconds fall between the two readings. By now start-up
    // has written Keyboard over the saved control type, while the volume has kept its value.
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(SaveController::Load(GameValues::ControlType, ""), "Keyboard");
    EXPECT_NEAR(SaveController::Load("SfxVolume", 0.0f), -20, 0.01f);
}

TEST_F(LevelSceneTest, AReviveBringsBackTheButtonsAndTheTouchControls) {
    StartUp();
    // Saved after StartUp, since start-up ends by writing its own control type over whatever was
    // there.
    SaveController::Save(GameValues::ControlType, "no such type");  // reads as Mobile
    EnterLevel();
    EXPECT_TRUE(IsOpen(PopupNames::MobileControlPopup));

    // Two losses in the same moment must count as one: LosesCount goes from 0 to 1, not to 2.
    Lose();
    Lose();
    RunSeconds(1);
    EXPECT_EQ(SaveController::Load(GameValues::LosesCount, 0), 1);
    EXPECT_FALSE(IsOpen(PopupNames::GUIPopup) || IsOpen(PopupNames::MobileControlPopup));

    Tap("Revive");
    RunSeconds(0.5);
    EXPECT_TRUE(IsOpen(PopupNames::GUIPopup) && IsOpen(PopupNames::MobileControlPopup));
    EXPECT_EQ(FindAllInScene<Camera>().size(), 1u);
}

// Each loss of a run, revived in between, says its own cause below the title; one of no known cause says none.
TEST_F(LevelSceneTest, TheLosePanelSaysWhatEndedEachLossOfTheRun) {
    StartUp();
    EnterLevel();
    RunSeconds(8);
    // A null line marks the loss that has no known cause. It stands between two that have one, so
    // a text left over from the loss before it would be noticed.
    const std::pair<std::function<void()>, const char*> losses[] = {
        {[] { LossReport::Send(LossCause::Stuck); }, "You got stuck"},
        {[] { Lose(); }, nullptr},
        {[this] { Tap("Restart"); }, "You restarted the run"}};
    for (const auto& [lose, line] : losses) {
        lose();
        RunSeconds(1);
        ASSERT_TRUE(IsShown("Revive")) << line;
        if (line) {
            EXPECT_THAT(Sight::Texts(), Contains(line));
        } else {
            EXPECT_FALSE(Named("Cause")->IsActive());
        }
        Tap("Revive");
        RunSeconds(1);
    }
}

TEST_F(LevelSceneTest, NoSkipIsOfferedOnACompletedOrTheLastLevel) {
    StartUp();
    const auto game = Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info");
    LevelItemHelper::LevelCompleted(0);
    // Level 0 has just been completed and the highest index has no level after it, so both offer a
    // revive; level 1 is neither and offers the skip.
    for (const auto& [level, offer] : {std::pair{0, "Revive"}, {game->LevelCount() - 1, "Revive"}, {1, "Skip"}}) {
        game->SelectLevel(level);
        // Put back to 3 for each case, because the loss at the end of the case before has changed
        // the count.
        SaveController::Save(GameValues::LosesCount, 3);
        EnterLevel();
        Lose();
        RunSeconds(1);
        EXPECT_TRUE(IsShown(offer)) << level;
    }
}

TEST_F(LevelSceneTest, AFallThatWasLeftBehindCannotLoseTheRevivedRun) {
    StartUp();
    EnterLevel();
    // From 500 m up the vehicle is still in the air after the 3 s below: under ordinary gravity it
    // drops some 44 m in that time. The loss and the revive thus come while the fall is
    // unfinished, and the 6 s after them give it time to make itself felt if it could.
    Vehicle()->GetTransform().SetPosition({0, 500, 0});
    RunSeconds(3);
    Lose();
    RunSeconds(0.6);
    Tap("Revive");
    RunSeconds(6);
    EXPECT_TRUE(IsShown("Pause"));
}

TEST_F(LevelSceneTest, DelayedStepsDoNotOutliveTheirScene) {
    StartUp();
    EnterLevel();
    // The scene is replaced straight after this event, so a step that the finish had put off would
    // come due during the 3 s in the new scene.
    EventController::Invoke(DefaultEventMessage::OnGameFinish);
    EnterLevel();
    RunSeconds(3);
    EXPECT_FALSE(IsShown("TakeReward"));
    EXPECT_FALSE(IsShown("Count"));
}

TEST_F(LevelSceneTest, PausingInSlowMotionLeavesItAlone) {
    StartUp();
    EnterLevel();
    Game::RunFlow::SlowDown(0.3f);
    RunFrames(5);
    Game::RunFlow::ShowPopup(PopupNames::PausePopup);
    RunFrames(10);
    // A pause that took hold would stop the clock at 0, and one that was undone too early would
    // bring it back to 1. The scale has to stay between the two until the slow motion ends by
    // itself, which the exact 1 after another second shows.
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_LT(Time::Scale(), 0.6f);
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupNames::PausePopup));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelSceneTest, OnlyTheLevelsModeOffersALevelFromThePauseMenu) {
    StartUp();
    for (const auto& [scene, offered] : {std::pair{"Level", true}, {"Endless", false}, {"Race", false}}) {
        Scenes::Load(scene);
        RunSeconds(1);
        Game::RunFlow::ShowPopup(PopupNames::PausePopup);
        RunSeconds(0.5);
        // Proves that the pause menu is open; without it, a missing Levels button would say
        // nothing about the mode.
        EXPECT_THAT(Sight::Texts(), Contains("Give up")) << scene;
        EXPECT_EQ(IsShown("Levels"), offered) << scene;
    }
}

TEST_F(LevelSceneTest, UpAndDownInThePauseMenusFollowTheOrderOnScreen) {
    StartUp();
    const auto focus = [] {
        const Ref<Selectable> selected = Service<Navigator>().Selected();
        return selected ? selected->ObjectName() : "";
    };
    // From the top to the bottom; the steering chooser shows only on a touch device.
    using Column = std::vector<std::string>;
    const Column plain{"Resume", "Restart", "GiveUp"};
    const Column touch{"Resume", "Restart", "UseButtons", "GiveUp"};
    for (const auto& [scene, onTouch, column, width, height] : {std::tuple{"Level", false, plain, 1280, 720},
                                                                {"Level", true, touch, 800, 480},
                                                                {"Level", false, plain, 2520, 1080},
                                                                {"Level", true, touch, 3840, 2160},
                                                                {"Endless", false, plain, 800, 480},
                                                                {"Race", true, touch, 2520, 1080}}) {
        // The device and the size of the screen are set before the scene loads, so that its
        // interface starts out with them.
        Service<Input>().SetTouchDevice(onTouch);
        Service<Screen>().SetSize(width, height);
        Scenes::Load(scene);
        RunSeconds(1);
        Game::RunFlow::ShowPopup(PopupNames::PausePopup);
        RunSeconds(0.5);
        // The first entry is what has the focus when the menu opens, so a column of three takes
        // two presses. On the way back each name goes in at the front: after GiveUp, Restart and
        // then Resume give Resume, Restart. The starting point at the bottom, GiveUp, is added
        // last, and both lists read from top to bottom.
        Column down{focus()}, up;
        for (std::size_t step = 1; step < column.size(); ++step) {
            Type(Key::Down);
            down.push_back(focus());
        }
        for (std::size_t step = 1; step < column.size(); ++step) {
            Type(Key::Up);
            up.insert(up.begin(), focus());
        }
        up.push_back(down.back());
        EXPECT_EQ(down, column) << scene << (onTouch ? " on touch at " : " at ") << height;
        EXPECT_EQ(up, column) << scene << (onTouch ? " on touch at " : " at ") << height;
        if (std::string_view(scene) == "Level") {
            // The walk upwards ended on Resume, so Down leads to Restart, with Levels to the right
            // of it. From Levels, Down goes on to the entry below Restart, and Up must then return
            // to Levels rather than to Restart.
            Type(Key::Down);
            Type(Key::Right);
            EXPECT_EQ(focus(), "Levels");
            Type(Key::Down);
            EXPECT_EQ(focus(), onTouch ? "UseButtons" : "GiveUp");
            Type(Key::Up);
            EXPECT_EQ(focus(), "Levels") << "back the way it came";
        }
    }
}

TEST_F(LevelSceneTest, TheCameraStaysWithTheVehicleUnlessAnotherHasFinished) {
    StartUp();
    EnterLevel();
    RunSeconds(5);
    const Transform& camera = Camera::Main()->GetTransform();
    EXPECT_EQ(camera.LocalPosition(), Vector3::Zero);  // back from its sweep
    // The player's own loss leaves the camera attached to its parent; a loss to another player
    // detaches it.
    Lose();
    EXPECT_TRUE(camera.Parent());
    Lose(true);
    EXPECT_FALSE(camera.Parent());
}

// The menu makes the latest open level the current one; a level picked from the list stays current while it is
// replayed.
TEST_F(LevelSceneTest, TheLevelsListOpensOnTheCurrentLevelScrolledToAndFocused) {
    StartUp();
    // The first number is how many levels are completed, the second the index of a level picked by
    // hand, with -1 for none.
    for (const auto& [completed, replayed] : {std::pair{0, -1}, {40, -1}, {40, 2}}) {
        for (int level = 0; level < completed; ++level) LevelItemHelper::LevelCompleted(level);
        Scenes::Load("Menu");
        // These frames let the menu choose the current level. Selecting a level before they have
        // run would be undone by that choice.
        RunFrames(4);
        if (replayed >= 0)
            Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(replayed);
        EnterLevel();
        Game::RunFlow::ShowPopup(PopupNames::LevelsPopup);
        RunSeconds(0.5);
        // Indices start at 0 and labels at 1: with 40 levels completed the current index is 40 and
        // its label 41, while the replayed index 2 is labelled 3.
        const int current = replayed >= 0 ? replayed : completed;
        EXPECT_LE(FindInScene<Scrollbar>()->Value(), 1);
        const SightedWidget label = Sight::FindByText(std::to_string(current + 1));
        EXPECT_EQ(label.State, Reach::Reachable) << current;
        const Ref<Selectable> focused = Service<Navigator>().Selected();
        ASSERT_TRUE(focused) << current;
        EXPECT_TRUE(focused->Find<RectTransform>()->ScreenBounds().Contains(label.Centre)) << current;
    }
}

TEST_F(LevelSceneTest, TheBannersNumberLevelsInTheirOwnWays) {
    StartUp();
    // From the same index, 20, the banner at the start shows 191, a number that also draws on the
    // completion count, while the finish banner shows the plain 20.
    Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(20);
    SaveController::Save("level_complete_count", 2);
    EnterLevel();
    EXPECT_THAT(Sight::Texts(), Contains("Level 191"));

    EventController::Invoke(DefaultEventMessage::ShowPopupByEnum, PopupNames::LevelFinishedPopup,
                            MessageArguments{true});
    RunSeconds(1);
    EXPECT_THAT(Sight::Texts(), Contains("Level 20 complete!"));
    const auto vehicle = Vehicle();
    RunSeconds(3);
    EXPECT_FALSE(vehicle);  // the scene was loaded again
}

TEST_F(LevelSceneTest, AFinishBannerShownWithoutItsArgumentClaimsNoWinAndStillMovesOn) {
    StartUp();
    EnterLevel();
    // One message has no argument at all, the other a string where a bool belongs. Both must be
    // taken as not won, without keeping the banner from moving on.
    for (const MessageArguments& args : {MessageArguments{}, MessageArguments{std::string("yes")}}) {
        EventController::Invoke(DefaultEventMessage::ShowPopupByEnum, PopupNames::LevelFinishedPopup, args);
        RunSeconds(1);
        EXPECT_TRUE(IsOpen(PopupNames::LevelFinishedPopup));
        EXPECT_TRUE(IsShown("Lost"));
        EXPECT_FALSE(IsShown("Won"));
        const auto vehicle = Vehicle();
        RunSeconds(3);
        EXPECT_FALSE(vehicle);  // the scene was loaded again
        // Lets the newly loaded scene settle before the next case sends its banner.
        RunSeconds(1);
    }
}

TEST_F(LevelSceneTest, TheMobileControlPopupDrivesTheVehicle) {
    StartUp();
    SaveController::Save(GameValues::ControlType, "Mobile");
    EnterLevel();
    RunSeconds(8);
    InputFeed& feed = Service<Input>().Feed();
    // This finger stays down while the second one steers, so both controls have to work at once.
    feed.SetFinger(1, Named("Forward")->Find<RectTransform>()->ScreenBounds().Center());
    RunSeconds(2);
    feed.SetFinger(2, Named("SteerRight")->Find<RectTransform>()->ScreenBounds().Center());
    RunSeconds(0.4);
    EXPECT_GT(Vehicle()->CurrentSpeed(), 5);
    EXPECT_GT(Vehicle()->CurrentSteerAngle(), 3);
}

// A saved tilt layout steers only where an accelerometer has reported; elsewhere the buttons stand in, Tilt is not
// offered and the menu says why, and the saved choice is kept for a device that tilts.
TEST_F(LevelSceneTest, TiltIsOfferedAndUsedOnlyWhereTheDeviceTilts) {
    Service<Input>().SetTouchDevice(true);
    StartUp();
    SaveController::Save(GameValues::TouchLayout, 1);
    // The case without tilt comes first, while no reading has been fed to the input yet.
    for (const bool tilts : {false, true}) {
        if (tilts) Feed().SetTilt({0, -1, 0});
        EnterLevel();
        const auto shown = [](std::string_view layout) {
            return Named("TouchControls")->GetTransform().FindChild(layout)->GetSceneObject().IsActive();
        };
        EXPECT_EQ(shown("Tilt"), tilts);
        EXPECT_EQ(shown("Buttons"), !tilts);
        Game::RunFlow::ShowPopup(PopupNames::PausePopup);
        RunSeconds(0.5);
        EXPECT_TRUE(IsShown("UseButtons"));
        EXPECT_EQ(IsShown("UseTilt"), tilts);
        EXPECT_EQ(IsShown("NoTilt"), !tilts);
        if (!tilts) {
            EXPECT_EQ(On<Text>("NoTilt")->GetText(), "No tilt sensor");
        }
        // The fallback is 0, so a 1 proves that the saved choice is still there even where the
        // buttons stood in for it.
        EXPECT_EQ(SaveController::Load(GameValues::TouchLayout, 0), 1);
    }
}

}  // namespace
