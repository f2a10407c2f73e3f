#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ProgressBar.h"
#include "game/garage/CarData.h"
#include "game/garage/UpgradeSliderController.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/core/helpers/MathExtentions.h"

namespace Rudvane {
namespace {

using namespace engine;
using Morvane_Upgradables::Scripts::UpgradableSo;
using Morvane_Upgradables::Scripts::UpgradeSliderController;
using Morvane_Upgradables::Scripts::UpgradeType;
using ::testing::AllOf;
using ::testing::Gt;
using ::testing::Lt;

constexpr float HundredKmh = 100 / C::KPHMult;
constexpr float CircleRadius = 60;  // m

/// What the garage's bar of one line shows: its share of the bar, and the bar's length in pixels.
struct Bar {
    float Least = 0, Most = 0, Pixels = 0;
    float Length(float value) const { return Pixels * InverseLerp(Least, Most, value); }
};

/// The first car, driven with each level of each upgrade line on a long strip and around a circle.
class UpgradesTest : public test::VehicleTest {
protected:
    UpgradesTest() {
        // Two halves, as one collider may be at most 10 km long.
        for (const int z : {-5000, 5000}) {
            Spawn(
                fmt::format("{{name: Strip, layer: Road, position: [0, -1, {}], "
                            "components: [BoxCollider: {{Size: [60, 2, 10000]}}]}}",
                            z));
        }
        WriteContent("test/upgraded_car.yaml", R"(
            template: vehicles/cars/hatchback
            with: {record: garage/vehicles/hatchback}
            children: [{template: vehicles/rig/controls, with: {vehicle: ..}}]
        )");
        Record = Content::Load<Data::CarData>("garage/vehicles/hatchback");
    }

    /// The figure that measures a line, better when greater; it is spawned afresh with only that line raised.
    float Measure(UpgradeType type, int level) {
        if (Car) Car->GetSceneObject().Destroy();
        Hold({});
        RunFrames();
        for (const auto line : EnumValues<UpgradeType>()) Record->LineOf(line)->SetLevel(line == type ? level : 1);
        SpawnCar(type == UpgradeType::Handling ? "{template: test/upgraded_car}"
                                               : "{template: test/upgraded_car, position: [0, 0, -9800]}");
        switch (type) {
            case UpgradeType::Acceleration: return HundredKmh / SecondsTo(HundredKmh);
            case UpgradeType::Speed: return TopSpeed();
            case UpgradeType::Break: return HundredKmh * HundredKmh / (2 * StoppingDistance());
            case UpgradeType::Handling: return CorneringSpeed();
        }
        return 0;
    }

    static Bar BarOf(UpgradeType type) {
        const auto stats = Content::Load<SceneObject>("menu/stats");
        for (const auto& slider : stats->FindAllInChildren<UpgradeSliderController>(Inactive::Include)) {
            if (slider->Type == type)
                return {slider->MinValue, slider->MaxValue, slider->SliderObj->Find<RectTransform>()->Size().x};
        }
        ADD_FAILURE() << "no bar for " << EnumName(type);
        return {};
    }

    Ref<Data::CarData> Record;

private:
    float SecondsTo(float speed) {
        const double start = Time::Now();
        AccelerateTo(speed);
        return float(Time::Now() - start);
    }

    /// m/s, once ten seconds at full throttle add less than 0.2 m/s.
    float TopSpeed() {
        Hold({Key::Up});
        float before = -1;
        for (int round = 0; round < 20 && Car->CurrentSpeed() > before + 0.2f; ++round) {
            before = Car->CurrentSpeed();
            RunSeconds(10);
        }
        return Car->CurrentSpeed();
    }

    /// m, from 100 km/h on the brake pedal alone.
    float StoppingDistance() {
        AccelerateTo(HundredKmh);
        const Vector3 from = Position();
        Hold({Key::Down});
        EXPECT_TRUE(RunUntil([&] { return Car->CurrentSpeed() < 0.3f; }, 20));
        return Distance(from, Position());
    }

    /// m/s: the speed up to which the car holds a circle while it slowly gathers speed, steered by a pad.
    float CorneringSpeed() {
        InputFeed& feed = Service<Input>().Feed();
        const int pad = feed.ConnectPad("Test");
        const Vector3 centre{CircleRadius, 0, 0};
        float target = 8, held = 0;
        for (double time = 0; time < 400; time += FrameSeconds) {
            const Vector3 out = (Position() - centre).WithY(0);
            const float error = out.Length() - CircleRadius;
            if (std::abs(error) > 3) break;
            held = std::max(held, Car->CurrentSpeed() * (std::abs(error) < 1.5f));
            // Steers for the circle's curvature, and more the further out or the more it points away.
            const Vector3 tangent = Cross(Vector3::Up, out).Normalized();
            const float headingIn = SignedAngle(tangent, Car->GetTransform().Forward().WithY(0), Vector3::Up);
            const float wanted = std::atan(2.5f / CircleRadius) * Rad2Deg + 4 * error - 0.5f * headingIn;
            const float lock = Car->Steer.MaxSteerAngle * Car->Steer.SteerLimitCurve.Evaluate(Car->CurrentSpeed());
            feed.SetPadAxis(pad, PadAxis::LeftX, Clamp(wanted / lock, -1, 1));
            feed.SetPadAxis(pad, PadAxis::RightTrigger, Clamp01(target - Car->CurrentSpeed()));
            target += float(FrameSeconds) * 0.1f;
            RunFrames();
        }
        feed.DisconnectPad(pad);
        return held;
    }
};

// Each step of a line moves its bar by a length that can be seen, and the car gains in that line's figure by about the
// share by which its bar grew: a bar a tenth longer is a car a tenth quicker to 100 km/h, faster, or shorter in
// stopping. Handling gains in each step too, but less than its bar: on a 60 m circle it takes the car from 29 to 32
// m/s, for a bar a third longer, as steering lock buys grip only up to what the tyres hold.
TEST_F(UpgradesTest, EachStepMovesItsBarVisiblyAndTheCarByWhatTheBarShows) {
    for (const auto type : EnumValues<UpgradeType>()) {
        const Ref<UpgradableSo> line = Record->LineOf(type);
        const Bar bar = BarOf(type);
        const auto lengthAt = [&](int level) { return bar.Length(line->ValueDetails.GetValueOnLevel(level)); };
        std::string table;
        float first = 0, previous = 0;
        for (int level = 1; level <= line->MaximumLevel; ++level) {
            const float figure = Measure(type, level);
            table +=
                fmt::format("{} level {}: {:.2f}, bar {:.1f} px\n", EnumName(type), level, figure, lengthAt(level));
            if (level == 1) first = figure;
            if (level > 1) {
                EXPECT_GE(lengthAt(level) - lengthAt(level - 1), 4) << table;
                EXPECT_GT(figure, previous) << table;
                const float gain = figure / first - 1, promised = lengthAt(level) / lengthAt(1) - 1;
                if (type != UpgradeType::Handling) {
                    EXPECT_THAT(gain / promised, AllOf(Gt(0.7f), Lt(1.4f))) << table;
                }
            }
            previous = figure;
        }
    }
}

}  // namespace
}  // namespace Rudvane
