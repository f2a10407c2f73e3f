#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "foundation/events/EventController.h"
#include "game/levels/CarFailChecker.h"
#include "support/EngineTest.h"
#include "vehicle/VehicleFixture.h"

namespace {

using namespace engine;
using namespace helpful;
using Game::CarFailChecker;

class CarFailCheckerTest : public test::EngineTest {
protected:
    /// A checker on open ground, on an object that `move` places each frame, given the seconds since it was started.
    std::optional<LossCause> FailureAfter(double seconds, const std::function<Vector3(double)>& move, double frame,
                                          bool started = true) {
        const Ref<CarFailChecker> checker = Make<CarFailChecker>();
        Transform& transform = checker->GetTransform();
        transform.SetPosition(move(0));
        RunFrames();
        if (started) EventController::Invoke(DefaultEventMessage::FirstInput);
        for (double time = 0; time < seconds; time += frame) {
            transform.SetPosition(move(time));
            RunFrames(1, frame);
        }
        const std::optional<LossCause> failure = checker->Failure();
        checker->GetSceneObject().Destroy();
        RunFrames();
        return failure;
    }

    static Vector3 At(double metres) { return Vector3(20, 0, 10 + static_cast<float>(metres)); }
};

// Asked when the run ended otherwise, as when a rival came in: held up is held up, however the vehicle stays put, and
// for however short of the time that loses a run.
TEST_F(CarFailCheckerTest, AVehicleThatStaysPutIsHeldUpWellBeforeTheStuckCheckLosesTheRun) {
    const auto stand = [](double) { return At(0); };
    const struct {
        const char* What;
        double Seconds;
        std::function<Vector3(double)> Move;
        std::optional<LossCause> Failure;
    } cases[] = {
        {"standing", 3, stand, LossCause::Stuck},
        {"sliding back down a bank against a barrier", 8, [](double t) { return At(-0.15 * t); }, LossCause::Stuck},
        {"rocking", 8, [](double t) { return At(0.6 * std::sin(6 * t)); }, LossCause::Stuck},
        {"stopping for a moment", 6, [](double t) { return At(std::min(t, 4.5) * 20); }, std::nullopt},
        {"crawling on at over a metre a second", 8, [](double t) { return At(1.2 * t); }, std::nullopt},
        {"racing", 8, [](double t) { return At(30 * t); }, std::nullopt},
    };
    for (const double fps : {30, 45, 60, 90}) {
        for (const auto& example : cases)
            EXPECT_EQ(FailureAfter(example.Seconds, example.Move, 1 / fps), example.Failure)
                << example.What << " at " << fps;
        EXPECT_EQ(FailureAfter(8, stand, 1 / fps, false), std::nullopt) << "never driven at " << fps;
    }
}

TEST_F(CarFailCheckerTest, ARiderOffOrAVehicleOnItsRoofIsReportedAtOnce) {
    const Ref<CarFailChecker> checker = Make<CarFailChecker>();
    EventController::Invoke(DefaultEventMessage::FirstInput);
    checker->GetTransform().SetRotation(Quaternion::AngleAxis(180, Vector3::Forward));
    RunFrames();
    EXPECT_EQ(checker->Failure(), LossCause::UpsideDown);

    checker->GetTransform().SetRotation(Quaternion::Identity);
    RunFrames();
    EXPECT_EQ(checker->Failure(), std::nullopt);
    EventController::Invoke(CustomEventMessage::OnFall);
    EXPECT_EQ(checker->Failure(), LossCause::RiderFell);
}

// The player's car, let go and left standing for longer than the stuck time beside these blocks of scenery. Standing
// on its wheels it loses no run on open ground, whose road its wheels rest on, and loses it beside a wall. Its body
// resting on scenery that the rays out of its sides pass over loses it too: high-centred on the road's edge, its wheels
// in the air.
class StuckCarTest : public test::VehicleTest {};

TEST_F(StuckCarTest, ACarThatRestsOnOrBesideSceneryLosesTheRunAndOneOnOpenGroundDoesNot) {
    const struct {
        const char* What;
        const char* Scenery;
        bool OnWheels;
        bool Lost;
    } cases[] = {
        {"on open ground", nullptr, true, false},
        {"beside a wall", "{layer: Scenery, position: [3, 1, 0], components: [BoxCollider: {Size: [0.4, 2, 20]}]}",
         true, true},
        {"on its belly on the road's edge",
         "{layer: Road, position: [0, 0.35, 0], components: [BoxCollider: {Size: [0.9, 0.7, 1.2]}]}", false, true},
    };
    for (const double fps : {30, 45, 60, 90}) {
        for (const auto& example : cases) {
            SCOPED_TRACE(fmt::format("{} at {} fps", example.What, fps));
            const Ref<SceneObject> block = example.Scenery ? Spawn(example.Scenery) : nullptr;
            int losses = 0;
            Lifeline listening;
            EventController::AddListener<bool>(DefaultEventMessage::OnPlayerLose, {listening, [&](bool) { ++losses; }});
            SpawnCar("{template: vehicles/player/hatchback, position: [0, 1.2, 0]}");
            Tap(Key::Down);  // lets it go
            RunSeconds(CarFailChecker::STUCK_TIME + 2, 1 / fps);
            EXPECT_EQ(Car->VehicleIsGrounded(), example.OnWheels);
            EXPECT_EQ(losses, example.Lost ? 1 : 0);
            Car->GetSceneObject().Destroy();
            if (block) block->Destroy();
            RunFrames(2);
        }
    }
}

}  // namespace
