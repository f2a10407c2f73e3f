/*
 * Drives interface widgets through simulated touches, spawned templates and elapsed time, then
 * reads back their scale, colour, position or visibility. The last tests go further and involve a
 * relaunch, and a scene change with a popup in the way.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "game/economy/ButtonClickFeedbacks.h"
#include "game/economy/ColorExtensions.h"
#include "game/economy/MorvaneButton.h"
#include "game/economy/NewIndicatorController.h"
#include "game/economy/ProgressBar.h"
#include "support/InterfaceTest.h"
#include "utils/scene_loading/SceneLoader.h"

namespace {

using namespace engine;
using namespace Morvane::Scripts::UI;
using Morvane::Scripts::Extensions::ColorExtensions::GetShadedColor;

using WidgetsTest = test::InterfaceTest;

TEST_F(WidgetsTest, AButtonGivesWayAndClicksAlsoWhileTimeStandsStill) {
    Spawn("template: ui/canvas\nchildren: [{template: ui/button, name: Go, with: {label: Go}}]");
    const Ref<MorvaneButton> button = On<MorvaneButton>("Go");
    const auto scale = [&] { return button->GetTransform().LocalScale().x; };
    int clicks = 0;
    button->OnClick.Add({button, [&] { ++clicks; }});
    // With time stopped, the press and the return to full size can only advance on unscaled time.
    Time::SetScale(0);

    Touch(0, CentreOf("Go"));
    EXPECT_FLOAT_EQ(scale(), 0.95f);
    // The same finger slides off the button, which grows back to full size, and lifting it out
    // there doesn't count as a click.
    Touch(0, {10, 10});
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(scale(), 1);
    Lift(0);
    EXPECT_EQ(clicks, 0);

    // Switching the button off and on must not make it handle clicks twice: of the two taps only
    // the first counts, the second meeting a button that isn't interactable. A copy likewise has
    // one feedback component.
    button->SetEnabled(false);
    button->SetEnabled(true);
    Tap("Go");
    button->SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Instantiate(button)->FindAll<ButtonClickFeedbacks>().size(), 1u);
}

TEST_F(WidgetsTest, TheNearestGroupColoursAnImage) {
    // Hidden is coloured although it is inactive. Own ignores the group and keeps #3772ff. Nested
    // follows the green group closest to it rather than the red one above, darkened by its shade
    // of -1.
    Spawn(R"(
        components: [UiColorizeGroup: {UiColor: "#ff000080"}]
        children:
          - {name: Hidden, active: false, components: [Image, UIColorize]}
          - {name: Own, components: [Image, UIColorize: {IgnoreGroup: true}]}
          - components: [UiColorizeGroup: {UiColor: "#00ff00"}]
            children: [{name: Nested, components: [Image, UIColorize: {Shade: -1}]}])");
    RunFrames();
    EXPECT_EQ(On<Image>("Hidden")->Color().ToHex(), "#ff0000");
    EXPECT_EQ(On<Image>("Own")->Color().ToHex(), "#3772ff");
    EXPECT_NEAR(On<Image>("Nested")->Color().g, 0.77f, 1e-5f);

    // Half way to white gives saturation 0.5 and value 1, to which the shade adds 0.17 and 0.1.
    const Color light = GetShadedColor(Color::Red, 2);
    EXPECT_NEAR(light.r, 1.1f, 1e-5f);
    // Value 1.1 and saturation 0.67 leave 1.1 * 0.33 = 0.363 for green; red takes the full value,
    // so it isn't capped at 1.
    EXPECT_NEAR(light.g, 1.1f * (1 - 0.67f), 1e-5f);
}

TEST_F(WidgetsTest, TheIconRidesTheEdgeOfAProgressBar) {
    Spawn(R"(
        template: ui/canvas
        children:
          - template: ui/progress_bar
            components: [ProgressBar: {ShowIconOnEdge: true, EdgeIcon: Icon}]
            children: [{template: ui/icon, active: false}])");
    // Progress above 1 fills the bar to exactly 1, so the icon belongs at the right end of the
    // fill.
    On<ProgressBar>("Progress")->SetProgress(1.3f);
    EXPECT_EQ(On<Image>("Fill")->FillAmount(), 1);
    EXPECT_FLOAT_EQ(CentreOf("Icon").x, BoundsOf("Fill").Max().x);
}

TEST_F(WidgetsTest, AFaderHidesItselfAndPlaysAgain) {
    const Ref<SceneObject> fader =
        Spawn("components: [Image, UIFader: {StartColor: [1, 0, 0], EndColor: [0, 0, 1], Delay: 0.5, Duration: 0.5}]");
    // After 0.4 seconds the delay of 0.5 still holds the start colour; after 1.1 both delay and
    // duration are over and the object has switched itself off. Activating it again has to restart
    // the whole sequence for the second pass.
    for (int play = 0; play < 2; ++play) {
        RunSeconds(0.4);
        EXPECT_EQ(fader->Find<Image>()->Color(), Color::Red);
        RunSeconds(0.7);
        EXPECT_EQ(fader->Find<Image>()->Color(), Color::Blue);
        EXPECT_FALSE(fader->IsActive());
        fader->SetActive(true);
    }
}

TEST_F(WidgetsTest, ADismissedBadgeStaysAwayInTheNextLaunch) {
    const auto spawn = [&] {
        return Spawn("components: [NewIndicatorController: {SaveKey: Neon, Indicator: Badge}]\nchildren: [name: Badge]")
            ->Find<Game::NewIndicatorController>();
    };
    const auto first = spawn();
    EXPECT_TRUE(first->Indicator->IsActive());
    first->SetIndicatorActive(false);
    // Asking for the badge again doesn't undo the dismissal stored under its key, so it is still
    // gone after the relaunch.
    first->SetIndicatorActive(true);
    Relaunch();
    EXPECT_FALSE(spawn()->Indicator->IsActive());
}

TEST_F(WidgetsTest, TheUnfocusPopupCanBeClosedFromBehindTheLoader) {
    // Menu asks for the loader to be hidden as soon as it starts, so the loader leaves only once
    // the new scene is running.
    WriteContent("scenes/Menu.yaml",
                 "- components: [EventInvokerBase: {message: HideSceneLoader, _invokeOnStart: true}]");
    LoadScene("[template: ui/scene_loader, {template: ui/popup_manager, with: {resume_on_focus: false}}]");
    helpful::SceneLoader::Instance()->LoadScene(1, false);
    // Focus is lost while the load is under way, and with resume_on_focus off its return isn't
    // enough to go on. A second later Test is still the active scene, and the text looked up is
    // covered.
    Engine::SetFocused(false);
    RunSeconds(1);
    Engine::SetFocused(true);
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "Test");
    EXPECT_EQ(Sight::FindByText("HAIRPIN").State, Reach::Covered);

    // Tapping Resume has to work in that state. It lets the load finish, brings the time scale to
    // 1 and leaves no text in sight.
    Tap("Resume");
    RunSeconds(1.5);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Sight::Texts().empty());
}

}  // namespace
