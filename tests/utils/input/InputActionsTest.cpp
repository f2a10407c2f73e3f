/*
 * Checks the path from a key or pad to the components that react to it: single actions, an input
 * player that routes them to wired calls, shared selection by several players and navigation
 * between widgets. Input is fed as raw key states and takes effect when frames run. Wired calls
 * are observed through a small logging component, so the tests can compare order and number of
 * events at once.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/input/MappedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "utils/input/InputPlayer.h"
#include "utils/input/SelectionView.h"
#include "utils/input/UINavigationController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {
namespace {

using namespace engine;
using ::testing::ElementsAre;

// Records the numbers that wired events pass to it. Each event in a test sends its own number, so
// one list shows which events came, in what order and how often.
class ActionLog : public Component {
public:
    std::vector<float> Heard;

    void Note(float value) { Heard.push_back(value); }
    // Gives the method the name by which templates can call it, as in ActionLog.Note.
    static void Describe(Type<ActionLog>& type) { type.Operation("Note", &ActionLog::Note); }
};
ENGINE_REGISTER(ActionLog);

class InputActionsTest : public test::EngineTest {
protected:
    // Press and release are both fed before a frame runs, so the key is already up when the frame
    // comes, and the tap must still be noticed.
    void Tap(Key key) {
        Service<Input>().Feed().SetKey(key, true);
        Service<Input>().Feed().SetKey(key, false);
        RunFrames(2);
    }
};

TEST_F(InputActionsTest, AnUnknownActionIsReportedAndNoActionIsNot) {
    ActionPlayer* player = Service<MappedInput>().FindPlayer(0);
    const ActionHandler handler(Owner::Application(), [](const ActionEvent&) {});
    InputInfo info;
    // No action is set yet, which is a valid state and not reported. Nor is the null player below;
    // only the unknown action 57 with a real player gives the one expected error.
    info.SubscribeToInputEvent(player, handler);
    info.InputActionId = 57;
    info.SubscribeToInputEvent(nullptr, handler);
    info.SubscribeToInputEvent(player, handler);
    EXPECT_THAT(TakeErrors(), ElementsAre("[InputInfo]: There is no such action | action name = 57"));
    // The failed subscriptions must not leave the player stored.
    EXPECT_EQ(info.Player(), nullptr);

    const ActionEvent release{.ActionId = 57, .Type = ActionEventType::Released};
    // The flag decides whether a release counts as the same input.
    EXPECT_TRUE(info.SameInput(release, true));
    EXPECT_FALSE(info.SameInput(release, false));
}

TEST_F(InputActionsTest, APlayerRoutesActionsOnlyBetweenActivationAndItsEnd) {
    const auto log = Spawn(R"(
        components:
          - ActionLog
          - InputPlayer:
              _defaultPlayerId: 0
              _activateInputInfo: HandBrake
              OnActivated: [{call: ActionLog.Note, args: [100]}]
              OnDeactivated: [{call: ActionLog.Note, args: [-100]}]
              OnControllerAdded: [{call: ActionLog.Note, args: [50]}]
              _inputInfoEvents:
                - {InputInfo: Steer, InputActionType: Axis, InputAxisEvent: [ActionLog.Note]}
                - {InputInfo: Steer, InputActionType: Button, InputButtonEvent: [{call: ActionLog.Note, args: [7]}]}
    )")
                         ->Find<ActionLog>();
    RunFrames();
    // Comes before the activating HandBrake, so Steer is not routed and leaves nothing in the log.
    Tap(Key::Right);
    Tap(Key::Space);
    Tap(Key::Right);
    Service<Input>().Feed().ConnectPad("pad");
    RunFrames();
    log->Find<InputPlayer>()->Deactivate();
    Tap(Key::Right);
    // Deactivation still leaves the player listening for its activating action, so this tap
    // activates it a second time.
    Tap(Key::Space);
    // Destroyed while active: neither the new pad nor the key may reach the log afterwards, and no
    // -100 is sent for the ending.
    log->Find<InputPlayer>()->Destroy();
    RunFrames();
    Service<Input>().Feed().ConnectPad("another");
    Tap(Key::Right);
    // Space gives 100, Right gives 1 from the axis and 7 from the button, the pad gives 50,
    // Deactivate gives -100, and the second Space gives 100. The axis going back to zero is not
    // logged.
    EXPECT_THAT(log->Heard, ElementsAre(100, 1, 7, 50, -100, 100));
}

TEST_F(InputActionsTest, AControlStaysSelectedUntilItsLastPlayerLeaves) {
    const auto view = Spawn(R"(
        components:
          - Image: {Color: "#0000ff"}
          - SelectionView:
              _graphicsToColorChange: [.]
              _localMultiplayer: true
              _multiplayerSceneObjectsToActivate: [First, Second]
        children: [{name: First}, {name: Second}]
    )")
                          ->Find<SelectionView>();
    // Player 5 has no entry among the two objects to activate, which must do no harm, yet it
    // counts as one of those selecting the control.
    for (const int player : {0, 1, 5}) view->Select(Color::Red, "", player);
    view->Deselect(5);
    view->Deselect(0);
    // Player 1 still holds the control, so only its own object stays active and the colour
    // remains.
    EXPECT_FALSE(Named("First")->IsActive());
    EXPECT_TRUE(Named("Second")->IsActive());
    EXPECT_EQ(view->Find<Image>()->Color(), Color::Red);
    view->Deselect(1);
    // With the last player gone the image returns to the blue it had before the first selection.
    EXPECT_EQ(view->Find<Image>()->Color(), Color::Blue);
}

TEST_F(InputActionsTest, NavigationMovesAHighlightAndConfirms) {
    const auto navigation = Spawn(R"(
        components:
          - Canvas
          - SetSelectableImageColor: {SelectableColor: "#ff0000"}
          - UINavigationController:
              _setSelectableOnStart: true
              IgnoreDisabledOrNotInteractable: true
              OnSelectableUpdate: [SetSelectableImageColor.SetColor]
        children:
          - {name: Locked, rect: {anchor: center, size: 50}, components: [Image, Button: {Interactable: false}]}
          - {name: Left, rect: {anchor: left, size: 50}, components: [Image, Button]}
          - {name: Right, rect: {anchor: right, size: 50}, components: [Image, Button]}
    )")
                                ->Find<UINavigationController>();
    int clicks = 0;
    // Counts clicks to show that the confirmation reaches the highlighted button and no longer
    // does so once navigation is disabled.
    On<Button>("Right")->OnClick.Add({navigation, [&] { ++clicks; }});
    RunFrames();
    // Locked is the first child but cannot be used, so the starting selection falls on Left.
    EXPECT_EQ(On<Image>("Left")->Color(), Color::Red);

    // Locked lies between the two buttons, and the move must pass over it to Right.
    navigation->MoveSelection(Vector2::Right);
    navigation->Select();
    EXPECT_EQ(On<Image>("Left")->Color(), Color::White);
    EXPECT_EQ(On<Image>("Right")->Color(), Color::Red);
    navigation->SetEnabled(false);
    // Ignored because the component is disabled, so the count below stays at 1.
    navigation->Select();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputActionsTest, AWiredCallForAPlayerOrControllerThatTheMapLacksIsRefusedAtItsLine) {
    // The input map of the game has player 0 and custom controller 0.
    const Refusal cases[] = {
        {"components: [InputPlayer, BehaviourEventCallbacks: {_onEnable: [{call: InputPlayer.Initialize, args: [1]}]}]",
         "Initialize, argument 1: 1 is none of the players of the input map, which are 0 (InputPlayer on 'Bad')"},
        {"components: [InputPlayer, BehaviourEventCallbacks: {_onEnable: [{call: InputPlayer.AddCustomController, "
         "args: [-1, true]}]}]",
         "AddCustomController, argument 1: -1 is none of the custom controllers of the input map, which are 0"},
    };
    // One index lies above the range of the map and one below it. Both have to be found while the
    // template is read, without the call being made.
    ExpectRefused(cases);

    WriteContent("good.yaml", R"(
        components:
          - InputPlayer
          - BehaviourEventCallbacks:
              _onEnable: [{call: InputPlayer.Initialize, args: [0]}, {call: InputPlayer.AddCustomController, args: [0, true]}]
    )");
    // The same two calls with index 0 load without an error, so it is the value that is refused
    // and not the wiring.
    EXPECT_TRUE(Content::Load<SceneObject>("good"));
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

}  // namespace
}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
