#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;

struct Crash {
    std::string Theme;
    std::string Vehicle;

    friend void PrintTo(const Crash& crash, std::ostream* out) { *out << crash.Vehicle << " on " << crash.Theme; }
};

/// A straight road 12 m wide between two barriers of the theme's own road style. Each vehicle starts in the middle,
/// already at speed and heading to the right at an angle, with the throttle held open.
class BarriersTest : public test::EngineTest, public ::testing::WithParamInterface<Crash> {
protected:
    static constexpr float Face = 6;    // m from the middle of the road to the barrier
    static constexpr float Top = 1.3f;  // m above the road

    BarriersTest() {
        WriteContent("test/crashing.yaml", fmt::format(R"(
            template: vehicles/{}
            children: [{{template: vehicles/rig/controls, with: {{vehicle: ..}}}}]
        )",
                                                       GetParam().Vehicle));
        Spawn(
            fmt::format("{{road: {{style: themes/{}/road, width: 12, barriers: Both, segments: [{{length: 2000}}]}}}}",
                        GetParam().Theme));
    }

    struct Outcome {
        float Farthest = -Infinity;  ///< m across, of the centre of mass
        float Highest = -Infinity;   ///< m up
        float Last = 0;              ///< m across
    };

    /// `speed` runs from 0 at 50 km/h to 1 at the vehicle's top speed.
    Outcome Hit(float start, float degrees, float speed) {
        const Ref<SceneObject> vehicle = Spawn(
            fmt::format("{{template: test/crashing, position: [0, 0, {}], rotation: [0, {}, 0]}}", start, degrees));
        const Ref<Rudvane::CarController> car = vehicle->Find<Rudvane::CarController>();
        const float metresPerSecond = Lerp(50 / 3.6f, car->Engine.SpeedLimit, speed);
        car->RB()->SetVelocity(car->GetTransform().Forward() * metresPerSecond);
        car->RestoreVehicle();  // a motorcycle would take the sudden speed for a crash

        // Past the barrier, and on in game time, which slows when a rider falls.
        Outcome outcome;
        const double seconds = Face / std::sin(degrees * Deg2Rad) / metresPerSecond + 1.2;
        for (double run = 0; run < seconds; run += FrameSeconds * Time::Scale()) {
            RunFrames();
            const Vector3 centre = car->RB()->WorldCenterOfMass();
            outcome.Farthest = std::max(outcome.Farthest, centre.x);
            outcome.Highest = std::max(outcome.Highest, centre.y);
        }
        outcome.Last = car->RB()->WorldCenterOfMass().x;
        Destroy(vehicle);
        RunFrames();
        return outcome;
    }
};

// Steering away from the barrier leans a motorcycle, or rolls a car, so that its wheels reach out towards the barrier.
TEST_P(BarriersTest, AVehicleThatHitsOneStaysOnTheRoad) {
    float start = 20;
    for (const Key steer : {Key::Up, Key::Left}) {
        Service<Input>().Feed().SetKey(Key::Up, true);
        Service<Input>().Feed().SetKey(Key::Left, steer == Key::Left);
        for (const float degrees : {15.0f, 35.0f, 60.0f}) {
            for (const float speed : {0.0f, 0.5f, 1.0f}) {
                const Outcome outcome = Hit(start, degrees, speed);
                start += 100;
                const std::string where = fmt::format("{} degrees at {:.0f}% of the top speed{}", degrees, speed * 100,
                                                      steer == Key::Left ? ", steering away" : "");
                EXPECT_LT(outcome.Farthest, Face + 0.2f) << where;
                EXPECT_LT(outcome.Last, Face) << where;
                EXPECT_LT(outcome.Highest, Top) << where;
            }
        }
    }
}

std::vector<Crash> EveryThemeAndKind() {
    std::vector<Crash> crashes;
    for (const char* theme : {"coast", "desert", "forest", "snow", "city"})
        for (const char* vehicle :
             {"cars/hatchback", "cars/offroader", "cars/supercar", "bikes/scrambler", "bikes/superbike"})
            crashes.push_back({theme, vehicle});
    return crashes;
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, BarriersTest, ::testing::ValuesIn(EveryThemeAndKind()), [](const auto& info) {
    std::string name = info.param.Theme + "_" + info.param.Vehicle;
    std::ranges::replace(name, '/', '_');
    return name;
});

}  // namespace
