/*
 * Tests the endless mode: the parts its road is made of, the score with its payout and saved
 * record, the end panel and the pause menu. Two long drives follow. Each test of a run starts from
 * the menu, which the fixture reaches through start-up, and enters with BeginRun; where distance
 * is needed, the autopilot does the driving. The long drives watch the objects in the scene and
 * the shifts that bring the vehicle back towards the origin, since a road without end must neither
 * pile up objects nor let coordinates grow.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/road/Road.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"
#include "game/endless/EndlessModManager.h"
#include "game/endless/EndlessScoreCalculator.h"
#include "game/levels/RunFlow.h"
#include "game/levels/VehicleSpawner.h"
#include "playtest/driving/Autopilot.h"
#include "support/EngineTest.h"
#include "support/InterfaceTest.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace {

using namespace engine;
using namespace Game::Endless;
using helpful::SaveController;
using Morvane::Scripts::Manager::BalanceManager;

class EndlessTest : public test::InterfaceTest {
protected:
    EndlessTest() {
        Scenes::Load("Startup");
        // An EXPECT, because a fatal assertion cannot be used in a constructor: it expands to a
        // return with a value.
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
    }

    void BeginRun() {
        Scenes::Load("Endless");
        RunSeconds(1);
    }

    static Ref<EndlessScoreCalculator> Calculator() { return FindInScene<EndlessScoreCalculator>(); }
    static float SavedBest() { return SaveController::Load(EndlessScoreCalculator::HIGH_SCORE_KEY, 0.0f); }
    static const std::string& TextOf(std::string_view name) { return On<Text>(name)->GetText(); }
};

using EndlessContentTest = test::EngineTest;

TEST_F(EndlessContentTest, ARoadOfMorePartsAtOnceThanItMayLayIsRefused) {
    int file = 0;
    for (const char* counts : {"MaxActiveParts: 1000000000", "StartPartsCount: 1000000000"}) {
        // Each case gets a path of its own, so the second one cannot be answered with what was
        // loaded for the first.
        const std::string path = fmt::format("test/endless{}", ++file);
        WriteContent(
            path + ".yaml",
            fmt::format("name: Road\ncomponents: [EndlessModManager: {{EndlessParts: [endless/parts/esses], {}}}]",
                        counts));
        EXPECT_FALSE(Content::Load<SceneObject>(path)) << counts;
        EXPECT_TRUE(TookError(path + ".yaml:2: the endless road lays at most 50 parts at once")) << counts;
        EXPECT_TRUE(TookError("has faults")) << counts;
    }
}

// Each part keeps to its own slice of the world along z, so no order of them can cross.
TEST_F(EndlessTest, EveryPartEndsAsItBeganAndOnlyMovesOn) {
    BeginRun();
    const auto& parts = FindInScene<EndlessModManager>()->EndlessParts;
    EXPECT_GE(parts.size(), 12u);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        SCOPED_TRACE(index);
        const CentreLine& line = parts[index]->Find<Road>()->Line();
        const RoadPoint end = line.Points().back();
        EXPECT_NEAR(end.Position.y, 0, 0.01f);
        EXPECT_GT(end.Position.z, 260) << "five parts must reach into the fog";
        // Both ends must point along z, stand upright and be 14 wide, and the far end is back at
        // height 0. That is what lets any part follow any other without a step or a kink.
        for (const RoadPoint& join : {line.Points().front(), end}) {
            EXPECT_LT(Distance(join.Forward, Vector3::Forward) + Distance(join.Up, Vector3::Up), 1e-4f);
            EXPECT_EQ(join.Width, 14);
        }
        // With a unit Forward, 0.3 allows a bend of up to about 72 degrees away from z, so the
        // road still advances at every point.
        for (const RoadPoint& point : line.Points()) ASSERT_GT(point.Forward.z, 0.3f);
    }
}

TEST_F(EndlessTest, StoppingPaysHalfTheScoreAndKeepsOnlyABetterOne) {
    BeginRun();
    RunSeconds(2);
    EXPECT_EQ(TextOf("Score"), "0 m");
    // The panel rounds 123.6 to 124 m, the record keeps the unrounded 123.6, and half of the
    // score, 61.8, is paid as 62.
    Calculator()->SetScore(123.6f);
    Tap("Stop");
    RunSeconds(1);
    EXPECT_EQ(Calculator()->EndPanelScoreText->GetText(), "124 m");
    EXPECT_EQ(SavedBest(), 123.6f);
    const int before = BalanceManager::CurrentBalance();
    Tap("TakeReward");
    EXPECT_EQ(BalanceManager::CurrentBalance() - before, 62);

    // Neither run is given a score, so each has to earn it by driving: 4 s fall short of 123.6 m
    // and 12 s go beyond it. The short run comes first, since the longer one replaces the record
    // that both compare with.
    for (const auto& [seconds, isBest] : {std::pair{4, false}, {12, true}}) {
        BeginRun();
        EXPECT_EQ(TextOf("Best"), "124 m");
        Service<playtest::Autopilot>().SetEngaged(true);
        RunSeconds(seconds);
        Tap("Stop");
        RunSeconds(1);
        EXPECT_EQ(Named("Beaten")->IsActive(), isBest);
        EXPECT_EQ(SavedBest(), isBest ? Calculator()->Score() : 123.6f);
    }
}

TEST_F(EndlessTest, TheEndPanelSaysWhetherTheFlagOrAFailureEndedTheRun) {
    using helpful::LossCause;
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[this] { Tap("Stop"); }, "You stopped the run"},
        {[] { helpful::LossReport::Send(LossCause::OffRoad); }, "You left the road"},
        {[] { helpful::EventController::Invoke(helpful::DefaultEventMessage::OnPlayerLose, false); }, "You crashed"}};
    for (const auto& [end, line] : endings) {
        BeginRun();
        RunSeconds(2);
        end();
        RunSeconds(1);
        EXPECT_EQ(TextOf("Ending"), line);
    }
}

TEST_F(EndlessTest, ThePauseMenuLeavesTheFiguresAtTheTopInSight) {
    for (const bool touch : {false, true}) {
        for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}, {2520, 1080}, {3840, 2160}}) {
            Service<Input>().SetTouchDevice(touch);
            Service<Screen>().SetSize(width, height);
            BeginRun();
            Game::RunFlow::ShowPopup(helpful::PopupNames::PausePopup);
            RunSeconds(0.5);
            const std::string where = fmt::format("{}x{}{}", width, height, touch ? " on touch" : "");
            Rect frame;
            // The frame is looked for beneath the popup alone, so an object of the same name
            // elsewhere in the scene cannot be measured in its place.
            for (const auto& widget : Named("PausePopup")->FindAllInChildren<RectTransform>())
                if (widget->GetSceneObject().Name() == "Frame") frame = widget->ScreenBounds();
            ASSERT_FALSE(frame.IsEmpty()) << where;
            const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
            // Cutting the frame to the screen leaves it unchanged only if no part of it sticks
            // out.
            EXPECT_EQ(screen.Intersection(frame), frame) << where;
            for (const char* figure : {"Figures", "Clock", "Record", "Stop"})
                EXPECT_FALSE(frame.Overlaps(BoundsOf(figure))) << figure << " at " << where;
        }
    }
}

class EachVehicle : public EndlessTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachVehicle, DrivesTenMinutesOnARoadThatNeitherGrowsNorStrays) {
    // Saved before the scene loads, so that the spawner finds the choice when the run begins.
    SaveController::Save(Game::VehicleSpawner::EndlessVehicleKey, GetParam());
    BeginRun();
    Service<playtest::Autopilot>().SetEngaged(true);
    const auto vehicle = FindInScene<Game::VehicleSpawner>()->CarController;
    const auto endPanel = Named("EndPanel");
    const Transform& body = vehicle->GetTransform();
    const auto cameraOffset = [&] { return Camera::Main()->GetTransform().Position() - body.Position(); };

    int shifts = 0;
    std::vector<double> activeObjects;
    for (int minute = 0; minute < 10; ++minute) {
        for (int frame = 0; frame < 60 / FrameSeconds; ++frame) {
            // Copies taken before the frame runs, to compare with the state after it; body is a
            // reference and moves along with the vehicle.
            const Vector3 place = body.Position();
            const Vector3 velocity = vehicle->RB()->Velocity();
            const Vector3 view = cameraOffset();
            RunFrames();
            ASSERT_FALSE(endPanel->IsActive()) << "lost after " << Calculator()->Score() << " m";
            ASSERT_LT(body.LocalPosition().Length(), 1100);
            // No vehicle drives 500 m in one frame, so a jump that long is the world being
            // shifted. The checks below hold for that very frame: the wheel's contact point, the
            // velocity and the camera must have come along.
            if (Distance(place, body.Position()) < 500) continue;
            ++shifts;
            if (const auto& wheel = vehicle->Wheels.front(); wheel->IsGrounded()) {
                EXPECT_LT(Distance(wheel->HitPoint(), body.Position()), 5)
                    << "a tyre mark would streak across the land";
            }
            EXPECT_LT(Distance(velocity, vehicle->RB()->Velocity()), 1);
            EXPECT_LT(Distance(view, cameraOffset()), 0.3f);
        }
        activeObjects.push_back(double(FindAllInScene<Transform>().size()));
        EXPECT_LE(FindAllInScene<EndlessPart>().size(), 10u);
    }
    // Over the 600 s this asks for an average of 25 m/s, so a vehicle that got held up on the way
    // would fail here.
    EXPECT_GT(Calculator()->Score(), 15000);
    EXPECT_GE(shifts, 12);
    // Compared with the count after the second minute rather than the first, which still includes
    // the road's early growth.
    EXPECT_NEAR(activeObjects.back() / activeObjects[1], 1, 0.1);
    // Some sixty parts were laid. The pool keeps a few of those that came back, for when one comes up again.
    EXPECT_LT(FindAllInScene<EndlessPart>(Inactive::Include).size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Endless, EachVehicle, testing::Values("Car", "Motorcycle"));

// Parts of fourteen kinds come back to the pool in random turns; what it holds must not creep up with the hours.
TEST_F(EndlessTest, AnHourOnTheRoadHoldsNoMoreThanFiveMinutes) {
    BeginRun();
    Service<playtest::Autopilot>().SetEngaged(true);
    const auto manager = FindInScene<EndlessModManager>();
    const auto endPanel = Named("EndPanel");
    const auto allParts = [] { return FindAllInScene<EndlessPart>(Inactive::Include).size(); };

    RunSeconds(5 * 60);
    // Five minutes in, this count is the yardstick; the loop adds eleven spells of five minutes,
    // which makes the hour.
    const int early = Scenes::ObjectCount();
    for (int minutes = 10; minutes <= 60; minutes += 5) {
        RunSeconds(5 * 60);
        ASSERT_FALSE(endPanel->IsActive()) << "lost after " << Calculator()->Score() << " m";
        EXPECT_NEAR(double(Scenes::ObjectCount()) / early, 1, 0.1) << minutes << " min";
        // Counts the inactive parts too: those on the road are bounded by MaxActiveParts and those
        // at rest in the pool by RestingLimit, whatever the order in which the kinds came back.
        EXPECT_LE(allParts(), std::size_t(manager->MaxActiveParts + ObjectPool::RestingLimit)) << minutes << " min";
    }
    EXPECT_GT(Calculator()->Score(), 80000);
}

}  // namespace
