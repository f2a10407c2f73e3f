/*
 * Plays touches, mouse, keys and a gamepad against live controls, then checks what clicked, where
 * the focus went and how values and scroll offsets moved. The fixture spawns one interface and
 * hooks its buttons to a shared event log while the menu and dialog are still hidden. A test opens
 * what it needs, sends input, lets frames run and then takes the log, which is compared in order
 * and emptied by the same call. Events left in the log therefore count towards the next
 * comparison.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public test::InterfaceTest {
protected:
    /// Two pedals outside every scope, and a menu with a list, a slider, a toggle and a dialog, all hidden.
    ControlsTest() {
        // The grid's cells are as wide as the list, so the five rows form one column 500 high in a
        // view of 200. That leaves 300 to scroll, and the offsets tested below rest on it. The
        // dialog comes after the menu, so its Image lies over the menu while it is open.
        Spawn(R"(
            components: [Canvas]
            children:
              - {name: Brake, rect: {anchor: bottom-left, size: 100}, components: [Button, PointerTrigger]}
              - {name: Gas, rect: {anchor: bottom-right, size: 100}, components: [Button, PointerTrigger]}
              - name: Menu
                active: false
                components: [FocusScope: {Default: Play}, CanvasGroup]
                children:
                  - name: List
                    rect: {anchor: left, at: [100, 0], size: 200}
                    components: [ScrollView: {Content: Rows, Bar: Bar}]
                    children:
                      - name: Rows
                        rect: {anchor: fill-top, fit: Height}
                        components: [Grid: {CellSize: [200, 100]}]
                        children:
                          - {name: Row0, components: [Button]}
                          - {name: Row1, components: [Button]}
                          - {name: Row2, components: [Button: {Interactable: false}]}
                          - {name: Row3, components: [Button]}
                          - {name: Row4, components: [Button]}
                  - name: Bar
                    rect: {anchor: left, size: [20, 200]}
                    components: [Scrollbar: {Vertical: true, Value: 1, Handle: Thumb}]
                    children: [{name: Thumb, rect: fill}]
                  - {name: Play, rect: {anchor: center, at: [0, 50], size: 80}, components: [Button]}
                  - name: Volume
                    rect: {anchor: center, at: [0, -50], size: [200, 40]}
                    components: [Slider: {MaxValue: 10}]
                  - {name: Music, rect: {anchor: bottom, size: 80}, components: [Toggle]}
              - name: Dialog
                active: false
                components: [FocusScope: {OnCancel: {call: SceneObject.SetActive, args: [false]}}, Image]
                children: [{name: Yes, rect: {anchor: top, size: 80}, components: [Button]}])");
        // Inactive::Include matters because the menu and dialog are hidden at this point; without
        // it Play, Yes and the rows would be missing from the log. Buttons that a test spawns
        // later are not recorded.
        for (const Ref<Button>& button : FindAllInScene<Button>(Inactive::Include)) {
            Record(button->OnClick, button->ObjectName());
        }
    }

    // The listener keeps its own copy of the text, since it fires after this call has returned.
    void Record(WiredEvent<>& event, std::string what) {
        event.Add({Owner::Application(), [this, what] { _events.push_back(what); }});
    }

    // A click logs the bare object name while these add a verb in front, so "up Brake" and "Brake"
    // stay distinct and their order can be checked.
    void RecordPointer(const std::string& name) {
        const Ref<PointerTrigger> trigger = On<PointerTrigger>(name);
        Record(trigger->OnEnter, "enter " + name);
        Record(trigger->OnDown, "down " + name);
        Record(trigger->OnUp, "up " + name);
        Record(trigger->OnExit, "exit " + name);
    }

    // Empties the log as it returns it, so a comparison sees just what happened since the previous
    // take.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    void Open(std::string_view name) {
        Named(name)->SetActive(true);
        RunFrames();
    }

    // An empty string stands for no selection, so tests can compare names without a null check.
    static std::string Focus() {
        const Ref<Selectable> selected = Service<Navigator>().Selected();
        return selected ? selected->ObjectName() : "";
    }

private:
    std::vector<std::string> _events;
};

TEST_F(ControlsTest, TwoFingersHoldTwoButtons) {
    RecordPointer("Brake");
    RecordPointer("Gas");
    Touch(0, CentreOf("Brake"));
    Touch(1, CentreOf("Gas"));
    EXPECT_TRUE(On<Button>("Brake")->IsPressed() && On<Button>("Gas")->IsPressed());
    EXPECT_THAT(TakeEvents(), ElementsAre("enter Brake", "down Brake", "enter Gas", "down Gas"));

    // A lift reports up first, then the click, then exit, because a raised finger no longer hovers
    // over anything.
    Lift(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("up Brake", "Brake", "exit Brake"));

    // A second finger that comes and goes does not let go of a held pedal.
    Touch(2, CentreOf("Gas"));
    Lift(2);
    EXPECT_TRUE(On<Button>("Gas")->IsPressed());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Finger 1 slides from Gas to Brake and lifts there. Enter and exit follow the finger, but up
    // goes to Gas, where the press began, and neither button clicks because press and release were
    // on different ones.
    Touch(1, CentreOf("Brake"));
    Lift(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("exit Gas", "enter Brake", "up Gas", "exit Brake"));
}

TEST_F(ControlsTest, NoClickComesThroughACoverALockOrACancelledTouch) {
    Open("Menu");
    On<CanvasGroup>("Menu")->SetInteractable(false);
    Tap("Play");
    On<CanvasGroup>("Menu")->SetInteractable(true);
    Open("Dialog");
    // The dialog's Image now lies between the finger and Play and takes the tap.
    Tap("Play");
    Named("Dialog")->SetActive(false);
    Touch(0, CentreOf("Play"));
    // Takes the touch away without an ordinary lift, which must not count as a click.
    Feed().ReleaseAll();
    RunFrames();
    Touch(0, CentreOf("Gas"));
    // The button goes away under the finger; the frames finish its destruction before the lift
    // arrives.
    Named("Gas")->Destroy();
    RunFrames();
    Lift(0);
    // Row4 lies 400 to 500 below the top of the rows, while the list shows the first 200, so the
    // tap hits a clipped part.
    Tap("Row4");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // The same tap now clicks, which proves that the silence above came from the obstacles and not
    // from a dead button.
    Tap("Play");
    EXPECT_THAT(TakeEvents(), ElementsAre("Play"));
}

TEST_F(ControlsTest, TheMouseDragsASliderAndTurnsTheWheel) {
    Open("Menu");
    // The slider is 200 wide, so 50 right of its centre is 150 from the left end: 150 / 200 of the
    // range 0 to 10 gives 7.5.
    Feed().MoveMouse(CentreOf("Volume") + Vector2{50, 0}, {});
    Feed().SetMouseButton(MouseButton::Left, true);
    RunFrames();
    EXPECT_FLOAT_EQ(On<Slider>("Volume")->Value(), 7.5f);

    // Far outside the slider the value stops at MaxValue. The held drag still counts as being over
    // the interface, until the button is released.
    Feed().MoveMouse({1200, 700}, {});
    RunFrames();
    EXPECT_EQ(On<Slider>("Volume")->Value(), 10);
    EXPECT_TRUE(Service<EventSystem>().IsPointerOverInterface());
    Feed().SetMouseButton(MouseButton::Left, false);
    RunFrames();
    EXPECT_FALSE(Service<EventSystem>().IsPointerOverInterface());

    Feed().MoveMouse(CentreOf("Row0"), {});
    Feed().ScrollMouse({0, -50});
    RunSeconds(1);
    EXPECT_EQ(On<ScrollView>("List")->Offset(), 300);
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClicking) {
    Open("Menu");
    const Ref<ScrollView> list = On<ScrollView>("List");
    const Vector2 start = CentreOf("Row1");
    Touch(0, start);
    // The finger moves up by 60 and the content follows one to one. That makes the touch a drag,
    // so lifting it does not click Row1.
    Touch(0, start + Vector2{0, 60});
    EXPECT_FLOAT_EQ(list->Offset(), 60);
    Lift(0);
    RunSeconds(3);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_GT(list->Offset(), 100) << "a fling carries on";
    EXPECT_LE(list->Offset(), 300);

    // Half of the 300 that can be scrolled is 150. The thumb takes the visible share of the bar:
    // 200 * 200 / 500 = 80.
    On<Scrollbar>("Bar")->SetValue(0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(list->Offset(), 150);
    EXPECT_NEAR(BoundsOf("Thumb").height, 80, 0.01f);

    // Pulling down by 250 from an offset of 150 goes past the start, which the list allows while
    // it is held. After the release it returns to exactly 0.
    Touch(0, start);
    Touch(0, start - Vector2{0, 250});
    EXPECT_LT(list->Offset(), 0);
    Lift(0);
    RunSeconds(1);
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(ControlsTest, KeysReachEveryControlOfAMenu) {
    Open("Menu");
    EXPECT_FALSE(Service<Navigator>().Ringed());
    // Return clicks Play without any earlier navigation, because it is the Default of the scope.
    // The ring shows once keys are in use, not on opening.
    Type(Key::Return);
    EXPECT_THAT(TakeEvents(), ElementsAre("Play"));
    EXPECT_TRUE(Service<Navigator>().Ringed());

    // On a slider, Right changes the value instead of moving the focus: three presses go from 0 to
    // 3.
    Type(Key::Down);
    Type(Key::Right, 3);
    EXPECT_EQ(Focus(), "Volume");
    EXPECT_FLOAT_EQ(On<Slider>("Volume")->Value(), 3);
    Type(Key::Down);
    Type(Key::Return);
    EXPECT_TRUE(On<Toggle>("Music")->IsOn());

    // Two steps up lead from Music over Volume to Play. Row0 and Play both have their centres 50
    // above the middle of the screen, so Left lands on Row0.
    Type(Key::Up, 2);
    Type(Key::Left);
    EXPECT_EQ(Focus(), "Row0");
    // The first press reaches Row1 and the second skips Row2, which is not interactable. Row3 ends
    // 400 below the top of the rows, so the list has to scroll by about 200 to show its lower
    // corner.
    Type(Key::Down, 2);
    EXPECT_EQ(Focus(), "Row3");
    RunSeconds(1);
    EXPECT_TRUE(BoundsOf("List").Contains(BoundsOf("Row3").Min()));
    // Tab goes through the objects in their order in the tree, so Row4 comes next and then Play.
    Type(Key::Tab, 2);
    EXPECT_EQ(Focus(), "Play");
}

TEST_F(ControlsTest, ADialogKeepsTheFocusAndHandsItBack) {
    Open("Menu");
    const int pad = Feed().ConnectPad("pad");
    // The stick stays down for the rest of the test. It steps once at first and repeats after a
    // pause, hence one step by 0.2 seconds and a second by 0.5.
    Feed().SetPadAxis(pad, PadAxis::LeftY, -1);
    RunSeconds(0.2);
    EXPECT_EQ(Focus(), "Volume");
    RunSeconds(0.3);
    EXPECT_EQ(Focus(), "Music");

    Open("Dialog");
    // With the stick still down for a second, the focus must stay inside the dialog, so A presses
    // Yes and nothing in the menu.
    RunSeconds(1);
    Feed().SetPadButton(pad, PadButton::A, true);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("Yes"));

    // Escape runs OnCancel, which hides the dialog. The focus goes back to Music, where it was,
    // and not to the menu's Default.
    Type(Key::Escape);
    EXPECT_EQ(Focus(), "Music");

    Open("Dialog");
    // The dialog is still active here; no longer blocking the pointer is enough to make it give up
    // the focus.
    Named("Dialog")->Add<CanvasGroup>()->SetBlocksPointer(false);
    RunFrames();
    EXPECT_EQ(Focus(), "Music") << "a dialog that is fading out has let go";
}

// The row above the wide button sits off centre, so that its second control is nearer to the wide one's middle.
TEST_F(ControlsTest, UpAndDownGoToTheFirstOfAnEquallyNearRow) {
    Spawn(R"(
        components: [Canvas]
        children:
          - name: Column
            components: [FocusScope: {Default: Top}]
            children:
              - {name: Top, rect: {anchor: center, at: [0, 150], size: [500, 80]}, components: [Button]}
              - {name: First, rect: {anchor: center, at: [-140, 0], size: [200, 80]}, components: [Button]}
              - {name: Second, rect: {anchor: center, at: [80, 0], size: [200, 80]}, components: [Button]}
              - {name: Bottom, rect: {anchor: center, at: [0, -150], size: [500, 80]}, components: [Button]}
    )");
    RunFrames();
    std::vector<std::string> walk;
    // First's centre is 140 from the middle and Second's 80, so a search by distance alone would
    // pick Second. Both are in one row, equally far from Top and Bottom, so the first in the tree
    // wins.
    for (const Key key : {Key::Down, Key::Down, Key::Up, Key::Up, Key::Down, Key::Right, Key::Up}) {
        Type(key);
        walk.push_back(Focus());
    }
    EXPECT_THAT(walk, ElementsAre("First", "Bottom", "First", "Top", "First", "Second", "Top"));
}

TEST_F(ControlsTest, DrivingKeysPressNothing) {
    // The pedals belong to no FocusScope, so even the one just tapped ignores the keys. The click
    // of the tap itself is dropped from the log.
    Tap("Gas");
    TakeEvents();
    for (const Key key : {Key::Left, Key::Space, Key::Return}) Type(key);

    // Nor when a menu comes up in the middle of a drive.
    Feed().SetKey(Key::Down, true);
    // Down is pressed before the menu opens and is not released, so the focus still being on Play
    // a second later shows that the old press does not walk through the menu.
    RunFrames();
    Open("Menu");
    Type(Key::Space);
    RunSeconds(1);
    EXPECT_EQ(Focus(), "Play");
    EXPECT_TRUE(Service<Navigator>().Ringed());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace engine
