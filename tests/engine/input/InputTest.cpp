/*
 * Feeds keys, fingers, mouse buttons and pads into the engine and checks what the game reads from
 * them frame by frame. Input enters through InputFeed, directly or by way of SdlInput, and becomes
 * visible when a frame runs. From there the tests read it as raw buttons and touches, as actions
 * of a mapped player, as named axes or as gestures. Because a button shows its press and its
 * release in separate frames, the number of frames run between two checks matters.
 */
#include "engine/input/Input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/input/Gestures.h"
#include "engine/input/MappedInput.h"
#include "engine/input/NamedAxes.h"
#include "engine/platform/SdlInput.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public test::EngineTest {
protected:
    // These must match the Ids of the actions in the map below.
    static constexpr int Steer = 0;
    static constexpr int Jump = 1;

    InputTest() {
        // Player 0 has the keyboard, and each player takes one pad. KeySpeed is how far a held key
        // moves the named axis in a second.
        WriteContent("input/map.yaml", R"(
            type: InputMap
            Players: [{Id: 0, KeyboardAndMouse: true, MaxPads: 1}, {Id: 1, MaxPads: 1}]
            CustomControllerIds: [7]
            Actions:
              - {Id: 0, Name: Steer, Positive: [Right, Pad LeftX, Custom Wheel], Negative: [Left]}
              - {Id: 1, Name: Jump, Positive: [Space, Pad A]}
            Axes:
              Horizontal: {Positive: [D], Negative: [A], KeySpeed: 5}
        )");
    }

    static Input& In() { return Service<Input>(); }
    static InputFeed& Feed() { return In().Feed(); }
    // The id must be that of a player in the map, 0 or 1, because the pointer is dereferenced at
    // once.
    static ActionPlayer& Player(int id) { return *Service<MappedInput>().FindPlayer(id); }

    // Empties the list as it returns it, so each check sees what came since the last one.
    std::vector<float> TakeHeard() { return std::exchange(_heard, {}); }
    const ActionHandler Listener{Owner::Application(), [this](const ActionEvent& e) { _heard.push_back(e.Axis); }};

private:
    std::vector<float> _heard;
};

TEST_F(InputTest, ATapShorterThanAFrameIsSeenAsAPressAndThenARelease) {
    Feed().SetKey(*KeyFromName("Left Shift"), true);
    Feed().SetKey(Key::LeftShift, false);
    // A whole touch and the start of the next one, with the same id and before any frame has run.
    Feed().SetFinger(3, {10, 20});
    Feed().SetFinger(3, {15, 20});
    Feed().LiftFinger(3);
    Feed().SetFinger(3, {90, 90});
    EXPECT_FALSE(In().AnyHeld());

    RunFrames();
    EXPECT_TRUE(In().Button(Key::LeftShift).Pressed());
    ASSERT_EQ(In().Touches().size(), 1u);
    EXPECT_EQ(In().Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(In().PointerPosition(), Vector2(10, 20));

    RunFrames();
    EXPECT_TRUE(In().Button(Key::LeftShift).Released());
    ASSERT_EQ(In().Touches().size(), 1u);
    EXPECT_EQ(In().Touches()[0].Phase, TouchPhase::Ended);
    // The move from x 10 to 15 did not show in the first frame and arrives together with the end.
    EXPECT_EQ(In().Touches()[0].Delta, Vector2(5, 0));
    EXPECT_TRUE(In().Pointer().Released());

    RunFrames();
    EXPECT_FALSE(In().Button(Key::LeftShift).Released());
    // The second touch had to wait until the first had shown its end.
    EXPECT_TRUE(In().Pointer().Pressed());
    EXPECT_EQ(In().PointerPosition(), Vector2(90, 90));
}

TEST_F(InputTest, EveryButtonShowsATapFromTheWindowForOneFrameAndItsReleaseInTheNext) {
    SdlInput sdl(Feed());
    sdl.SetWindowSize({800, 600}, {800, 600});
    const int pad = Feed().ConnectPad("pad");
    Player(0).AddHandler(Listener, InputLoop::Frame, ActionEventType::Pressed, Jump);
    Player(0).AddHandler(Listener, InputLoop::Frame, ActionEventType::Released, Jump);
    RunFrames();
    // Drops whatever connecting the pad may have caused, so that the last check counts the taps
    // alone.
    TakeHeard();

    // Down and up arrive with no frame between them, as in the other taps below.
    const auto key = [&](SDL_Scancode code) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            sdl.Handle({.key = {.type = type, .keysym = {.scancode = code}}});
    };
    const auto mouse = [&](Uint8 button) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            sdl.Handle({.button = {.type = type, .button = button, .x = 10, .y = 10}});
    };
    const auto finger = [&] {
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
            sdl.Handle({.tfinger = {.type = type, .touchId = 1, .fingerId = 5, .x = 0.5f, .y = 0.5f}});
    };
    const auto padButton = [&] {
        for (const bool down : {true, false}) Feed().SetPadButton(pad, PadButton::A, down);
    };
    struct Case {
        const char* Name;
        std::function<void()> Tap;
        std::function<const LatchedButton&()> Button;
    };
    const Case cases[] = {
        {"key", [&] { key(SDL_SCANCODE_Q); }, []() -> const LatchedButton& { return In().Button(Key::Q); }},
        {"named axis", [&] { key(SDL_SCANCODE_D); },
         []() -> const LatchedButton& { return Service<NamedAxes>().Button("Horizontal"); }},
        {"mouse button", [&] { mouse(SDL_BUTTON_RIGHT); },
         []() -> const LatchedButton& { return In().Button(MouseButton::Right); }},
        {"pointer by the mouse", [&] { mouse(SDL_BUTTON_LEFT); },
         []() -> const LatchedButton& { return In().Pointer(); }},
        {"pointer by a finger", finger, []() -> const LatchedButton& { return In().Pointer(); }},
        {"pad button", padButton, [&]() -> const LatchedButton& { return In().FindPad(pad)->Button(PadButton::A); }},
    };
    // Three frames for each tap: press, release, quiet. The third makes sure that the release does
    // not linger.
    for (const Case& tap : cases) {
        SCOPED_TRACE(tap.Name);
        tap.Tap();
        RunFrames();
        EXPECT_TRUE(tap.Button().Pressed());
        EXPECT_TRUE(tap.Button().Held()) << "down for the whole of the frame that shows the press";
        EXPECT_FALSE(tap.Button().Released());
        RunFrames();
        EXPECT_FALSE(tap.Button().Pressed());
        EXPECT_FALSE(tap.Button().Held());
        EXPECT_TRUE(tap.Button().Released());
        RunFrames();
        EXPECT_FALSE(tap.Button().Released());
    }
    EXPECT_THAT(TakeHeard(), ElementsAre(1, 0)) << "the pad's tap, as the mapped action's press and release";
}

TEST_F(InputTest, WindowEventsArriveInPixelsAndLosingTheFocusReleasesEverything) {
    In().SetTouchDevice(true);
    SdlInput sdl(Feed());
    // 400 by 300 in window units are 800 by 600 pixels, a factor of 2.
    sdl.SetWindowSize({400, 300}, {800, 600});
    sdl.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_UP}}});
    sdl.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}});
    RunFrames();
    EXPECT_TRUE(In().Button(Key::Up).Held());
    EXPECT_FALSE(In().Button(MouseButton::Left).Held()) << "on a touch device the mouse is a finger";
    ASSERT_EQ(In().Touches().size(), 1u);
    // x is 100 * 2 = 200. y is 50 * 2 = 100 from the top, and as positions count from the bottom,
    // 600 - 100 = 500.
    EXPECT_EQ(In().Touches()[0].Position, Vector2(200, 500));

    // No key or button goes up in this test; losing the focus has to end them by itself.
    sdl.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    RunFrames();
    EXPECT_TRUE(In().Button(Key::Up).Released());
    EXPECT_EQ(In().Touches().at(0).Phase, TouchPhase::Cancelled);
    EXPECT_FALSE(In().AnyHeld());
}

TEST_F(InputTest, PadsGoToPlayersAsTheyArriveAndUnpluggingReleasesTheirActions) {
    Player(1).AddHandler(Listener, InputLoop::Frame, ActionEventType::Active, Steer);
    Feed().ConnectPad("first");
    const int second = Feed().ConnectPad("second");
    // The first pad fills the single place of player 0, so the second goes to player 1.
    RunFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre(0)) << "a resting action reports once, then keeps quiet";

    Feed().SetPadAxis(second, PadAxis::LeftX, -0.5f);
    RunFrames(2);
    EXPECT_EQ(Player(0).Axis(Steer), 0);
    Feed().DisconnectPad(second);
    RunFrames(3);
    // Two frames at -0.5, then one 0 for the unplugging; the two frames after it are quiet.
    EXPECT_THAT(TakeHeard(), ElementsAre(-0.5f, -0.5f, 0));
    EXPECT_THAT(Player(1).Controllers(), IsEmpty());
    EXPECT_EQ(In().Pads().size(), 1u);
}

TEST_F(InputTest, ARegistrationIsKeyedByHandlerLoopTypeAndAction) {
    Player(0).AddHandler(Listener, InputLoop::Frame, ActionEventType::Pressed, Jump);
    // The same registration again, which must not make one press heard twice.
    Player(0).AddHandler(Listener, InputLoop::Frame, ActionEventType::Pressed, Jump);
    Player(0).AddHandler(Listener, InputLoop::Frame, ActionEventType::Released, Jump);
    // Names another loop, so it matches nothing and the press stays registered.
    Player(0).RemoveHandler(Listener, InputLoop::PhysicsStep, ActionEventType::Pressed, Jump);
    Player(0).RemoveHandler(Listener, InputLoop::Frame, ActionEventType::Released, Jump);
    const float holdSeconds[] = {0.5f};
    Player(0).AddHandler(Listener, InputLoop::Frame, ActionEventType::HeldFor, Jump, holdSeconds);

    Feed().SetKey(Key::Space, true);
    RunSeconds(0.4);
    // 0.4 seconds are short of the 0.5 that HeldFor waits for, so this is the press.
    EXPECT_THAT(TakeHeard(), ElementsAre(1));
    RunSeconds(1);
    // The hold, reported once and not again in the frames after it.
    EXPECT_THAT(TakeHeard(), ElementsAre(1));
    Feed().SetKey(Key::Space, false);
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(InputTest, APhysicsStepHandlerHearsATapThatFellBetweenTwoSteps) {
    Player(0).AddHandler(Listener, InputLoop::PhysicsStep, ActionEventType::Pressed, Jump);
    RunFrames();
    Feed().SetKey(Key::Space, true);
    Feed().SetKey(Key::Space, false);
    // Thirty frames of 1 ms reach past a physics step, which comes every 20 ms, while the tap
    // itself is over within the first few frames.
    RunFrames(30, 0.001);
    EXPECT_EQ(TakeHeard().size(), 1u);
}

TEST_F(InputTest, ACustomControllerDrivesThePlayerWhoHoldsIt) {
    const InputController onScreen{InputController::Kind::Custom, 7};
    Player(0).AddController(onScreen, false);
    // With `true` the controller is taken away from player 0, who was given it just before.
    Player(1).AddController(onScreen, true);
    Service<MappedInput>().FindCustomController(7)->SetAxis("Wheel", 0.25f);
    RunFrames();
    EXPECT_EQ(Player(0).Axis(Steer), 0);
    EXPECT_EQ(Player(1).Axis(Steer), 0.25f);
}

TEST_F(InputTest, KeysRampANamedAxisAndReverseFromTheMiddle) {
    const NamedAxes& axes = Service<NamedAxes>();
    Feed().SetKey(Key::D, true);
    RunFrames(5);
    // 5 frames * 0.02 seconds * a speed of 5 = 0.5.
    EXPECT_NEAR(axes.Axis("Horizontal"), 0.5f, 1e-4f);
    Feed().SetKey(Key::D, false);
    Feed().SetKey(Key::A, true);
    RunFrames();
    // The reversal starts from 0 and not from the 0.5 reached, so one frame gives 0.02 * 5 = 0.1
    // the other way.
    EXPECT_NEAR(axes.Axis("Horizontal"), -0.1f, 1e-4f);
    EXPECT_THROW(axes.Axis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, OnlyAShortTouchInPlaceIsATap) {
    std::vector<int> taps;
    int lifts = 0;
    Service<Gestures>().FingerTap.Add({Owner::Application(), [&](const Finger& f) { taps.push_back(f.Id); }});
    Service<Gestures>().FingerUp.Add({Owner::Application(), [&](const Finger&) { ++lifts; }});
    // Finger 1 is lifted soon and in place, 2 moves by 300 pixels first, and 3 stays down for more
    // than half a second, so 1 alone makes a tap.
    for (const int id : {1, 2, 3}) Feed().SetFinger(id, {100, 100});
    RunFrames(2);
    Feed().SetFinger(2, {400, 100});
    Feed().LiftFinger(1);
    Feed().LiftFinger(2);
    RunSeconds(0.5);
    Feed().LiftFinger(3);
    RunFrames();
    EXPECT_THAT(taps, ElementsAre(1));
    EXPECT_EQ(lifts, 3);
}

}  // namespace
}  // namespace engine
