#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sightline.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/EventController.h"
#include "game/levels/GameInfo.h"
#include "playtest/driving/Autopilot.h"
#include "support/DrawnScenery.h"
#include "support/InterfaceTest.h"

namespace {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

/// The picture that the chase camera shows while the player drives.
class ChaseViewTest : public test::InterfaceTest,
                      public testing::WithParamInterface<std::tuple<std::string, int, bool, int>> {
protected:
    static constexpr float LowScenery = 1.5f;  // m above the vehicle's foot: kerbs and barriers
    static constexpr float MostCovered = 0.12f;
    static constexpr int Columns = 16;
    static constexpr int Rows = 9;

    struct Cover {
        float Share = 0;
        std::string By;  ///< what covers the most of it
    };

    /// The share of the picture across which something drawn stands nearer than the vehicle: lines through a grid of
    /// points of the screen, from the lens to the vehicle's depth. The ground, kerbs and barriers and whatever moves
    /// are looked past; posts, pillars, signs, trees and gates are not.
    static Cover Covered(const SceneObject& vehicle) {
        const Camera& camera = *Camera::Main();
        const Bounds bounds = *MeshRenderer::WorldBoundsBelow(vehicle);
        const Vector3 eye = camera.GetTransform().Position();
        const Vector3 ahead = camera.GetTransform().Forward();
        const float depth = Dot(bounds.Center - eye, ahead);
        const Rect area = camera.PixelArea();
        const auto line = [&](int column, int row) {
            const Ray ray = camera.ScreenRay({Lerp(area.x, area.Max().x, (0.5f + column) / Columns),
                                              Lerp(area.y, area.Max().y, (0.5f + row) / Rows)});
            return std::pair{ray, (depth - Dot(ray.Origin - eye, ahead)) / Dot(ray.Direction, ahead)};
        };
        Bounds region{eye, Vector3::One * 0.1f};
        for (const auto& [column, row] : {std::pair{0, 0}, {Columns - 1, 0}, {0, Rows - 1}, {Columns - 1, Rows - 1}}) {
            const auto [ray, length] = line(column, row);
            region.Encapsulate(ray.PointAt(length));
        }
        const DrawnIn drawn = test::DrawnSceneryIn(region, vehicle);
        const SightFilter ground = test::LowSceneryOf(bounds, LowScenery);
        std::map<std::string, int> counts;
        int covered = 0;
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row < Rows; ++row) {
                const auto [ray, length] = line(column, row);
                if (const auto hit = drawn.FirstAlong(ray, length, ground)) {
                    ++covered;
                    ++counts[hit->By->GetSceneObject().Name()];
                }
            }
        }
        Cover cover{float(covered) / (Columns * Rows)};
        int most = 0;
        for (const auto& [name, count] : counts) {
            if (count > most) cover.By = name;
            most = std::max(most, count);
        }
        return cover;
    }
};

// Held at full throttle, the vehicle runs wide through the bends along the outside barrier, past the signs, lamps,
// flags and gate pillars that stand beside it; driven by the autopilot it keeps to the middle of the road. Every
// frame of the drive, until the run ends, shows nothing standing nearer than the vehicle across much of the picture.
TEST_P(ChaseViewTest, NothingNearerThanTheVehicleCoversMuchOfThePicture) {
    const auto [scene, level, flatOut, fps] = GetParam();
    const double frame = 1.0 / fps;
    Scenes::Load("Startup");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
    Service<Screen>().SetSize(1280, 720);
    Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(level);
    Scenes::Load(scene);
    RunSeconds(9, frame);
    bool ended = false;
    Lifeline listening;
    EventController::AddListener<>(DefaultEventMessage::OnGameFinish, {listening, [&] { ended = true; }});
    EventController::AddListener<bool>(DefaultEventMessage::OnPlayerLose, {listening, [&](bool) { ended = true; }});
    if (flatOut)
        Feed().SetKey(Key::Up, true);
    else
        Service<playtest::Autopilot>().SetEngaged(true);

    const SceneObject& player = *SceneObject::FindByTag("Player");
    const std::string where =
        fmt::format("{} {} {} at {} fps", scene, level, flatOut ? "at full throttle" : "driven", fps);
    Cover worst;
    double worstAt = 0;
    double driven = 0;
    // A crash slows time down, and another camera watches the rider fall.
    for (; driven < 40 && !ended && Time::Scale() == 1; driven += frame) {
        if (const Cover cover = Covered(player); cover.Share > worst.Share) {
            worst = cover;
            worstAt = driven;
        }
        RunFrames(1, frame);
    }
    Feed().SetKey(Key::Up, false);
    Service<playtest::Autopilot>().SetEngaged(false);
    EXPECT_GT(driven, 10) << where;
    EXPECT_LE(worst.Share, MostCovered) << where << ": " << worst.By << " at " << worstAt << " s";
}

std::string NameOf(const testing::TestParamInfo<std::tuple<std::string, int, bool, int>>& info) {
    const auto [scene, level, flatOut, fps] = info.param;
    return fmt::format("{}{}_{}_{}fps", scene, level, flatOut ? "FlatOut" : "Driven", fps);
}

// Level 6 (ID 5) is ridden by motorcycle along the coast, level 1 (ID 0) and the race by car.
INSTANTIATE_TEST_SUITE_P(Level6AtEveryFrameRate, ChaseViewTest,
                         testing::Combine(testing::Values("Level"), testing::Values(5), testing::Bool(),
                                          testing::Values(30, 45, 60, 90)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Level1AndRaceAtEveryFrameRate, ChaseViewTest,
                         testing::Combine(testing::Values("Level", "Race"), testing::Values(0), testing::Bool(),
                                          testing::Values(30, 45, 60, 90)),
                         NameOf);

}  // namespace
