#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {
namespace {

using namespace engine;

struct Case {
    std::string Theme;
    std::string Vehicle;

    friend void PrintTo(const Case& each, std::ostream* out) { *out << each.Vehicle << " on " << each.Theme; }
};

/// A straight road 12 m wide of a theme's own style: 300 m between barriers, then 300 m in a tunnel. Each vehicle
/// comes with the player's camera, which must show it from outside and from the road's side of every wall.
class ClearanceTest : public test::EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr float Face = 6.03f;        // m from the middle of the road to the barrier or the tunnel wall
    static constexpr float BarrierTop = 1.3f;   // m above the road
    static constexpr float BarrierBack = 6.5f;  // m from the middle
    static constexpr float TunnelStart = 300;   // m along the road

    ClearanceTest() {
        WriteContent("test/watched.yaml", fmt::format(R"(
            template: vehicles/{}
            children: [{{template: vehicles/rig/controls, with: {{vehicle: ..}}}}]
        )",
                                                      GetParam().Vehicle));
        Spawn(
            fmt::format("{{road: {{style: themes/{}/road, width: 12, barriers: Both, "
                        "segments: [{{length: {}}}, {{length: 300, tunnel: true}}]}}}}",
                        GetParam().Theme, TunnelStart));
    }

    void Start(Vector3 position, float heading, float speed) {
        _vehicle = Spawn(fmt::format("{{template: test/watched, position: [{}, {}, {}], rotation: [0, {}, 0]}}",
                                     position.x, position.y, position.z, heading));
        _car = _vehicle->Find<CarController>();
        _car->RB()->SetVelocity(_car->GetTransform().Forward() * speed);
        _car->RestoreVehicle();  // a motorcycle would take the sudden speed for a crash
    }

    /// Runs on with the pedal held, and tells each frame where the camera stood inside the vehicle or beyond a wall.
    void Watch(Key pedal, double seconds, const std::string& what) {
        Service<Input>().Feed().SetKey(pedal, true);
        int faults = 0;
        for (double run = 0; run < seconds && faults < 3; run += FrameSeconds) {
            RunFrames();
            const Camera& camera = *FindInScene<FollowCamera>()->MainCamera;
            const Vector3 eye = camera.GetTransform().Position();
            const Transform& body = _car->GetTransform();
            const Vector3 target = body.TransformPoint(_car->Bounds().Center);
            const Vector3 inside = body.InverseTransformPoint(eye) - _car->Bounds().Center;
            const Vector3 room = _car->Bounds().Extents + Vector3::One * camera.Near;
            const bool isInVehicle =
                std::abs(inside.x) < room.x && std::abs(inside.y) < room.y && std::abs(inside.z) < room.z;
            const bool isBeyond = target.z < TunnelStart ? CrossesBarrier(target, eye) : !IsInTunnel(eye);
            if (isInVehicle || isBeyond) {
                ADD_FAILURE() << fmt::format("{} at {:.2f} s: the camera stands {} at ({:.2f}, {:.2f}, {:.2f})", what,
                                             run, isInVehicle ? "inside the vehicle" : "beyond the wall", eye.x, eye.y,
                                             eye.z);
                ++faults;
            }
        }
        Service<Input>().Feed().SetKey(pedal, false);
        Destroy(_vehicle);
        RunFrames();
    }

private:
    /// Whether the line from the vehicle to the camera runs into the right-hand barrier's solid.
    static bool CrossesBarrier(Vector3 from, Vector3 to) {
        if (to.x <= Face || from.x >= Face) return false;
        const auto heightAt = [&](float x) { return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x)); };
        return heightAt(Face) < BarrierTop || heightAt(std::min(to.x, BarrierBack)) < BarrierTop;
    }

    /// Inside the tunnel's walls and under its roof, which is convex, so that the whole line lies inside too.
    static bool IsInTunnel(Vector3 point) {
        const float across = std::abs(point.x);
        const float roof = across > 3.6f ? Lerp(4.4f, 6.5f, InverseLerp(Face, 3.6f, across))
                                         : Lerp(6.5f, 7, InverseLerp(3.6f, 0, across));
        return across < Face && point.y < roof;
    }

    Ref<SceneObject> _vehicle;
    Ref<CarController> _car;
};

// Pressed against the wall, the vehicle's middle lies nearer to it than the ball that keeps the camera off walls is
// wide, and with its tail to the wall, the line behind it meets the wall inside the vehicle.
TEST_P(ClearanceTest, TheCameraShowsAVehicleAgainstAWallFromOutsideItAndFromTheRoadsSide) {
    for (const float along : {20.0f, TunnelStart + 20}) {
        const std::string where = along < TunnelStart ? "along the barrier" : "in the tunnel";
        for (const float degrees : {4.0f, 12.0f}) {
            Start({Face - 1.5f, 0, along}, degrees, 32);
            Watch(Key::Up, 2.5, fmt::format("scraping {} at {} degrees", where, degrees));
        }
    }
    Start({Face - 3, 0, TunnelStart + 100}, -90, 0);
    Watch(Key::Down, 3, "backed up to the tunnel wall");
}

std::vector<Case> EveryThemeAndKind() {
    std::vector<Case> cases;
    for (const char* theme : {"coast", "desert", "forest", "snow", "city"})
        for (const char* vehicle : {"bikes/scrambler", "bikes/street", "bikes/superbike", "cars/hatchback", "cars/van"})
            cases.push_back({theme, vehicle});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, ClearanceTest, ::testing::ValuesIn(EveryThemeAndKind()), [](const auto& info) {
    std::string name = info.param.Theme + "_" + info.param.Vehicle;
    std::ranges::replace(name, '/', '_');
    return name;
});

using OpenRoadTest = test::VehicleTest;

// Where nothing stands near, the room that the camera keeps from the vehicle itself never moves it off its preset.
TEST_F(OpenRoadTest, EveryVehicleIsSeenFromWhereEachChasePresetPutsTheCamera) {
    for (const char* vehicle :
         {"bikes/scrambler", "bikes/street", "bikes/superbike", "cars/coupe", "cars/hatchback", "cars/muscle",
          "cars/offroader", "cars/pickup", "cars/sports", "cars/supercar", "cars/van"}) {
        std::string name = vehicle;
        std::ranges::replace(name, '/', '_');
        WriteContent(fmt::format("test/{}.yaml", name), fmt::format(R"(
            template: vehicles/{}
            children: [{{template: vehicles/rig/controls, with: {{vehicle: ..}}}}]
        )",
                                                                    vehicle));
        Service<KeyValueStore>().SetInt("CameraIndex0", 0);
        SpawnCar(fmt::format("template: test/{}", name));
        const Ref<FollowCamera> follower = FindInScene<FollowCamera>();
        for (int preset = 0; preset < 2; ++preset) {
            RunSeconds(3);  // to the end of the move between presets
            const Vector3 wanted = follower->ActivePreset()->GetLocalPosition(Car->Size());
            EXPECT_LT(Distance(follower->CameraParentTransform->LocalPosition(), wanted), 0.05f)
                << vehicle << ", " << follower->ActivePreset()->PresetName;
            Tap(Key::C);
        }
        Destroy(Ref<SceneMember>(&Car->GetSceneObject()));
        RunFrames();
    }
}

}  // namespace
}  // namespace Rudvane
