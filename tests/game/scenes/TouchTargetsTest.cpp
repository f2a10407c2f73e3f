/*
 * Walks through the menus, the runs and the demo scenes, and measures at each stop the controls
 * that can be pressed there. SetScreen fixes the smallest allowed side and a label for the screen,
 * and Look adds what SmallTargets reports to one list. A test passes only if that list is still
 * empty at its end. SetScreen has to run before Look, because the limit and the label are read
 * from what it stored last.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widget.h"
#include "foundation/events/EventController.h"
#include "game/garage/MenuTest.h"
#include "game/levels/RunFlow.h"

namespace {

using namespace engine;
using testing::IsEmpty;
using namespace helpful;

/// Every control that a finger can press, in every place a player reaches, is large enough to hit.
class TouchTargetsTest : public test::MenuTest {
protected:
    TouchTargetsTest() {
        Service<Input>().SetTouchDevice(true);
        SetScreen(1280, 720);
    }

    /// The canvas scales by the lesser of the width and the height against 1280x720, so 48 pixels there are 30 at
    /// 800x480.
    void SetScreen(int width, int height) {
        Service<Screen>().SetSize(width, height);
        _smallest = 48 * std::min(static_cast<float>(width) / 1280, static_cast<float>(height) / 720);
        _size = " at " + std::to_string(width) + "x" + std::to_string(height);
    }

    /// The pressable controls in sight that are smaller than a fingertip, with where they were seen.
    std::vector<std::string> SmallTargets(std::string_view where) const {
        std::vector<std::string> small;
        int seen = 0;
        for (const ShownWidget& widget : Service<Canvases>().Shown()) {
            // A widget counts only if a press could land on it: its control takes input, it stops
            // the pointer, it is not fully transparent, and its centre lies inside its clip area.
            // A control scrolled out of view is therefore skipped, while one cut off at the edge
            // with its centre still showing is measured at its full, unclipped size.
            const Ref<Selectable>& control = widget.Source->Control;
            if (!control || !control->IsInteractable() || !widget.BlocksPointer || widget.State.Tint.a <= 0) continue;
            const Rect bounds = widget.State.ToPixels.Bounds(widget.Area);
            if (!widget.State.Clip->Contains(bounds.Center())) continue;
            const Vector2 size = bounds.Size();
            ++seen;
            // Half a pixel is forgiven: with a limit of 30, a side of 29.5 passes and one of 29.4
            // is reported, rounded to 29 in the message.
            if (size.x < _smallest - 0.5f || size.y < _smallest - 0.5f) {
                small.push_back(std::string(where) + _size + ": " + control->ObjectName() + " is " +
                                std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y)));
            }
        }
        // A place with nothing to press is reported too; otherwise a panel that failed to open
        // would pass without being measured.
        if (seen == 0) small.push_back(std::string(where) + _size + ": nothing to press");
        return small;
    }

    void Look(std::string_view where) {
        for (std::string& found : SmallTargets(where)) _found.push_back(std::move(found));
    }

    // Gathered over a whole test instead of being checked at each stop, so that one run names the
    // small controls of all the places it visits.
    std::vector<std::string> _found;

private:
    float _smallest = 48;  ///< pixels
    std::string _size;
};

TEST_F(TouchTargetsTest, EveryControlInTheMenusIsAFingertipWideAndScalesWithTheScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {800, 480}}) {
        SetScreen(width, height);
        OpenMenuWith(1'000'000);
        Look("menu");
        for (const std::string_view tab :
             {"PaintTab", "RimsTab", "WindowsTab", "NeonTab", "WheelsTab", "UpgradesTab"}) {
            Press(tab);
            Look(tab);
        }
        Press("DailyRewards");
        Look("daily rewards");
        // Going back to the menu lets the next panel be opened from there and not from on top of
        // the last one.
        Enter("Menu");
        Press("Settings");
        Look("settings");
        Enter("Menu");
        Press("LevelsList");
        Look("level list");
    }
    EXPECT_THAT(_found, IsEmpty());
}

TEST_F(TouchTargetsTest, EveryControlOnTheRoadAndInItsPanelsIsAFingertipWide) {
    namespace RunFlow = Game::RunFlow;
    OpenMenuWith(1'000'000);
    for (const std::string_view scene : {"Level", "Endless", "Race"}) {
        Enter(scene);
        RunSeconds(6);
        Look(scene);
        RunFlow::ShowPopup(PopupNames::PausePopup);
        RunSeconds(0.5);
        Look(std::string(scene) + " paused");
        Press("Resume");
    }
    Enter("Level");
    RunFlow::ShowPopup(PopupNames::LevelsPopup);
    RunSeconds(0.5);
    Look("level list");
    Enter("Level");
    RunSeconds(2);
    // The loss is announced through its event, so the panel can be measured without playing a
    // level badly enough to lose it.
    EventController::Invoke(DefaultEventMessage::OnPlayerLose, false);
    RunSeconds(3);
    Look("level lost");
    Enter("Level");
    RunSeconds(2);
    RunFlow::ShowPopup(PopupNames::LevelFinishedPopup);
    RunSeconds(3);
    Look("level won");
    EXPECT_THAT(_found, IsEmpty());
}

TEST_F(TouchTargetsTest, EveryControlOfTheDemoAndTheRangeIsAFingertipWide) {
    OpenMenuWith(0);
    Enter("DemoMenu");
    RunSeconds(1);
    Look("demo menu");
    Enter("Range");
    RunSeconds(2);
    Look("range");
    Press("OpenShop");
    Look("shop");
    Enter("Range");
    RunSeconds(2);
    Press("OpenLog");
    Look("range log");
    EXPECT_THAT(_found, IsEmpty());
}

}  // namespace
