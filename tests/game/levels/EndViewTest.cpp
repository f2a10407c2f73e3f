#include <gmock/gmock.h>

#include <functional>

#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "foundation/events/EventController.h"
#include "game/levels/GameInfo.h"
#include "support/InterfaceTest.h"

namespace {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

/// What the player sees of their vehicle once a run has ended.
class EndViewTest : public test::InterfaceTest {
protected:
    void StartUp() {
        Scenes::Load("Startup");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
    }

    /// The box that the corners of the vehicle's meshes span on screen, in pixels.
    static Rect VehicleOnScreen() {
        const Camera& camera = *Camera::Main();
        const Bounds bounds = *MeshRenderer::WorldBoundsBelow(*SceneObject::FindByTag("Player"));
        Vector2 least(Infinity, Infinity);
        Vector2 most(-Infinity, -Infinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vector3 seen = camera.WorldToScreen(bounds.Center + Scale(bounds.Extents, sign));
            EXPECT_GT(seen.z, 0);
            least = Min(least, seen.XY());
            most = Max(most, seen.XY());
        }
        return Rect::FromMinMax(least, most);
    }
};

// Each end panel covers the middle of the screen, where the cameras put the vehicle: the vehicle camera after the
// player's own failure, the director after a finish, a rival's win or the stop button.
TEST_F(EndViewTest, TheVehicleShowsWhollyBesideEveryEndPanel) {
    StartUp();
    const auto finish = [] { EventController::Invoke(DefaultEventMessage::OnGameFinish); };
    const auto fail = [] { EventController::Invoke(DefaultEventMessage::OnPlayerLose, false); };
    const auto beaten = [] { EventController::Invoke(DefaultEventMessage::OnPlayerLose, true); };  // or stopped
    // Full throttle, no steering: the rider goes over the barrier of the second bend, and the camera that
    // watches him fall stays with him while the motorcycle slides on, out of its sight.
    const auto fall = [this] {
        Feed().SetKey(Key::Up, true);
        EXPECT_TRUE(RunUntil([] { return Named("LosePanel")->IsActive(); }, 60));
        Feed().SetKey(Key::Up, false);
    };
    // Level 1 is driven by car, level 6 by motorcycle.
    constexpr int car = 0;
    constexpr int motorcycle = 5;
    const std::tuple<std::string, int, std::function<void()>, std::string> endings[] = {
        {"Level", car, finish, "WinPanel"},        {"Level", car, fail, "LosePanel"},
        {"Level", motorcycle, finish, "WinPanel"}, {"Level", motorcycle, fail, "LosePanel"},
        {"Level", motorcycle, fall, "LosePanel"},  {"Race", car, finish, "WinPanel"},
        {"Race", car, beaten, "LosePanel"},        {"Race", car, fail, "LosePanel"},
        {"Endless", car, beaten, "EndPanel"},      {"Endless", car, fail, "EndPanel"}};
    const auto levels = Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info");
    for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}, {2520, 1080}, {3840, 2160}}) {
        Service<Screen>().SetSize(width, height);
        for (const auto& [scene, level, end, panel] : endings) {
            const std::string where = fmt::format("{} {} {} at {}x{}", scene, level, panel, width, height);
            levels->SelectLevel(level);
            Scenes::Load(scene);
            RunSeconds(9);
            end();
            RunSeconds(1);
            if (Sight::FindByName("CloseAdvert").State == Reach::Reachable) Tap("CloseAdvert");
            RunSeconds(3);
            ASSERT_TRUE(Named(panel)->IsActive()) << where;
            const Rect frame =
                Named(panel)->GetTransform().FindChild("Frame")->GetSceneObject().Find<RectTransform>()->ScreenBounds();
            const Rect vehicle = VehicleOnScreen();
            EXPECT_FALSE(vehicle.Overlaps(frame)) << where;
            EXPECT_EQ(vehicle.Intersection({0, 0, float(width), float(height)}), vehicle) << where;
            // The lost race's panel lists the order, which the leaderboard would repeat; the won one does not.
            if (scene == "Race") {
                EXPECT_EQ(Named("Leaderboard")->IsActive(), panel == "WinPanel") << where;
            }
        }
    }
}

}  // namespace
