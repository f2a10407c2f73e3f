/*
 * Plays through pieces of the demo: the player's first car, the touch buttons, the quality switch
 * and a hint that fades. The tests build a small scene from text or load DemoDrive, run frames so
 * that the components start, and then click, shift the car or walk as a player would. The order
 * counts: the device type and the stored settings must be in place before the scene that reads
 * them.
 */
#include "engine/input/Input.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "support/EngineTest.h"
#include "vehicle/adaptations/BikeController.h"
#include "vehicle/core/CarController.h"
#include "vehicle/demo/CharacterInput.h"
#include "vehicle/demo/GameController.h"
#include "vehicle/touch/ButtonCustom.h"

namespace {

using namespace engine;
using namespace Rudvane;

class DemoTest : public test::EngineTest {};

// The scene holds no vehicle, so the player's car can only come from the controller, which must
// place it at the object tagged Respawn, here at x = 7.
TEST_F(DemoTest, AnEmptySceneGetsACarForThePlayer) {
    LoadScene("[{tag: Respawn, position: [7, 0, 0]}, {name: Game, components: [GameController]}]");
    RunFrames(2);
    const auto game = On<GameController>("Game");
    ASSERT_TRUE(game->PlayerCar1 && game->PlayerCar1->IsPlayerVehicle());
    EXPECT_NEAR(game->PlayerCar1->GetTransform().Position().x, 7, 0.01f);
}

TEST_F(DemoTest, TheTouchButtonReachesALateSubscriber) {
    const auto input = Spawn("components: [ButtonCustom, CharacterInput: {EntrerInCarBtn: .}]")->Find<CharacterInput>();
    RunFrames();
    int calls = 0;
    // Added after the component has started, so the click has to look up its listeners when it
    // happens and not when the button was wired.
    input->OnEntrerInCar.Add({input, [&] { ++calls; }});
    input->EntrerInCarBtn->Click();
    EXPECT_EQ(calls, 1);
}

// On a touch device the hitch has its button only where hitching can act, as its key is hinted: at a trailer, and
// never on a motorcycle, which has no hitch.
TEST_F(DemoTest, TheTouchHitchButtonShowsOnlyWhereThereIsATrailerToHitch) {
    Service<Input>().SetTouchDevice(true);
    Scenes::Load("DemoDrive");
    RunSeconds(1);
    const auto shown = [] {
        // Asks for the button's own flag, so that a hidden parent does not pass for a hidden
        // button.
        return Named("Switches")->GetTransform().FindChild("Hitch")->GetSceneObject().IsActiveSelf();
    };
    EXPECT_FALSE(shown()) << "nothing at the hitch";

    const auto game = FindInScene<GameController>();
    const Ref<RigidBody> body = game->PlayerCar1->RB();
    const Vector3 start = body->Position();
    bool atTheTrailer = false;
    // Tries up to 24 places, from 0 to 5.75 m behind the start. Each is counted from the start, so
    // drift does not add up, and the 0.2 s gives the button time to notice the trailer.
    for (float back = 0; back < 6 && !atTheTrailer; back += 0.25f) {
        body->SetPosition(start + Vector3::Back * back);
        body->SetVelocity(Vector3::Zero);
        RunSeconds(0.2);
        atTheTrailer = shown();
    }
    EXPECT_TRUE(atTheTrailer) << "backed up to the trailer";

    for (int next = 0; next < 2; ++next) {
        game->SetNextCar();
        RunSeconds(0.5);
    }
    // The motorcycle is expected two cars on; should the order change, the test stops here and
    // does not pass on some other vehicle.
    ASSERT_TRUE(game->PlayerCar1->Find<BikeBase>()) << game->PlayerCar1->ObjectName();
    EXPECT_FALSE(shown()) << "on the motorcycle";
}

TEST_F(DemoTest, ASavedQualityBeyondTheListCountsAsTheLast) {
    Service<KeyValueStore>().SetInt("Quality", 99);
    const auto button = Spawn("components: [Button, Text, QualitySwitch: {CurrentFpsText: .}]")->Find<Button>();
    RunFrames();
    EXPECT_EQ(button->Find<Text>()->GetText(), "Quality: " + RenderSettings::Current().Levels.back().Name);
    // From the last level a click wraps round to the first, which is stored as 0; a raw 99 would
    // not have led there.
    button->Click();
    EXPECT_EQ(Service<KeyValueStore>().GetInt("Quality", -1), 0);
}

TEST_F(DemoTest, AHintFadesOnceWhenWalkedThroughAndIsGone) {
    Spawn(R"(
        name: Hint
        layer: Trigger
        components: [BoxCollider: {Size: [0.6, 3, 6], IsTrigger: true}, DisappearingText: {Text: Words, DisappearTime: 1}]
        children: [{name: Words, components: [WorldText: {Text: Hello}]}]
    )");
    // The trigger reaches from x = -0.3 to 0.3. The moves take the walker from -3 to 0, where the
    // fade starts, then out to 3 and back to 0, which enters it a second time.
    const auto walker = Spawn("{layer: Character, position: [-3, 0, 0], components: [CharacterBody]}");
    const auto words = On<WorldText>("Words");
    RunFrames();
    EXPECT_EQ(words->Color().a, 1);

    walker->Find<CharacterBody>()->Move({3, 0, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(words->Color().a, 0.5f, 0.05f);
    walker->Find<CharacterBody>()->Move({3, 0, 0});
    walker->Find<CharacterBody>()->Move({-3, 0, 0});
    // In all 1.1 s have passed since the first entry, more than the DisappearTime of 1. A fade
    // begun anew would be at 0.6 and the words would still exist.
    RunSeconds(0.6);
    EXPECT_FALSE(words) << "a second pass does not start the fade again";
}

}  // namespace
