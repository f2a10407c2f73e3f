/*
 * Runs the car through simulated driving and compares speeds, angles, gears and times with bands
 * wide enough for the physics to vary a little. The tests go from plain driving, drifting and
 * flight to the cockpit's moving parts, the engine, a towed trailer and the grip of the ground,
 * and end with the maths helpers, which need no scene. AccelerateTo and Hold leave their keys
 * pressed, so the run that follows goes on under throttle unless the test lets go. ResetVehicle
 * raises the car, so tests that need it on its wheels wait for it to land.
 */
#include <gmock/gmock.h>

#include "engine/physics/SixAxisJoint.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/core/TrailerController.h"
#include "vehicle/core/ground/GroundDetection.h"
#include "vehicle/core/ground/GroundEntities.h"
#include "vehicle/core/helpers/MathExtentions.h"
#include "vehicle/dashboard/DashboardInsideCar.h"
#include "vehicle/effects/CarLighting.h"

namespace Rudvane {
namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Lt;

// The result is in the unit that AccelerateTo takes; with a factor of 3.6 it is about 27.8 m/s.
constexpr float HundredKmh = 100 / C::KPHMult;

class DrivingTest : public test::VehicleTest {
protected:
    // Time is read from the game's clock, so the result does not depend on how fast the test
    // machine runs. The throttle is still down on return.
    double SecondsTo(float speed) {
        const double start = Time::Now();
        AccelerateTo(speed);
        return Time::Now() - start;
    }
};

TEST_F(DrivingTest, TheFirstCarAcceleratesShiftsStopsAndReverses) {
    SpawnCar();
    std::vector<int> gears;
    Car->OnChangeGearAction.Add({Car, [&](int gear) { gears.push_back(gear); }});

    EXPECT_THAT(SecondsTo(HundredKmh), AllOf(Gt(5), Lt(7)));
    RunSeconds(8);
    // The exact list also rules out hunting: one shift down and up again would add two entries.
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_NEAR(Position().x, 0, 0.1f) << "hands off, it runs straight";

    Hold({Key::Down});
    // The brake is let go just before standstill and the handbrake finishes the stop, since
    // holding Down at rest selects reverse, as the later step shows.
    ASSERT_TRUE(RunUntil([&] { return Car->CurrentSpeed() < 1.5f; }, 5));
    Hold({Key::Space});
    RunSeconds(2);
    Hold({});
    const Vector3 stop = Position();
    RunSeconds(5);
    EXPECT_LT(Distance(Position(), stop), 0.01f);
    EXPECT_EQ(Car->CurrentGear(), 0);

    Hold({Key::Down});
    RunSeconds(2);
    EXPECT_EQ(Car->CurrentGear(), -1);
    EXPECT_EQ(Car->VehicleDirection(), -1);
    Hold({Key::Up});
    RunFrames(3);
    EXPECT_EQ(Car->CurrentBrake(), 1) << "in reverse the pedals swap";
}

TEST_F(DrivingTest, ItGripsAtFullLockButSlidesOnTheHandbrakeAndRecovers) {
    SpawnCar();
    AccelerateTo(25);
    Hold({Key::Up, Key::Right});
    RunSeconds(1.5);
    // Yaw rate times speed is the sideways acceleration: 0.6 rad/s at 23 m/s gives 13.8. It tests
    // the grip without fixing either the speed or the radius.
    EXPECT_THAT(Car->RB()->AngularVelocity().y * Car->CurrentSpeed(), AllOf(Gt(12), Lt(16)));
    EXPECT_LT(std::abs(Car->VelocityAngle()), 5);

    Hold({Key::Up, Key::Right, Key::Space});
    RunSeconds(1.5);
    EXPECT_THAT(Car->VelocityAngle(), AllOf(Lt(-25), Gt(-55))) << "a wide drift, but no spin";
    // The right key is still held, yet the wheels point left, against the slide.
    EXPECT_LT(Car->CurrentSteerAngle(), 0) << "it counter-steers by itself";

    Hold({Key::Up});
    RunSeconds(1.2);
    EXPECT_NEAR(Car->VelocityAngle(), 0, 1);
    EXPECT_GT(Car->CurrentSpeed(), 15);
}

TEST_F(DrivingTest, TheWheelInTheCockpitTurnsWithTheSteeringAndKeepsItsTilt) {
    SpawnCar();
    const Ref<Transform> wheel = Car->SteerWheel;
    ASSERT_TRUE(wheel && wheel->Find<MeshRenderer>()->SharedMesh());
    const Quaternion rest = wheel->LocalRotation();
    // The axis is kept in the car's space, so the car's own movement does not count as a change of
    // tilt.
    const Vector3 facing = Car->GetTransform().InverseTransformDirection(wheel->Forward());

    // Degrees turned clockwise, as the driver sees it, over a second of holding the keys.
    const auto turnWhileHolding = [&](std::vector<Key> keys) {
        Hold(std::move(keys));
        float turned = 0;
        Vector3 top = wheel->Up();
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            EXPECT_LT(Distance(Car->GetTransform().InverseTransformDirection(wheel->Forward()), facing), 1e-3f);
            // The turn is summed frame by frame because a signed angle between two directions
            // cannot exceed 180 degrees, while the wheel turns by 270 and 540. The negated axis
            // makes clockwise positive for the driver.
            turned += SignedAngle(top, wheel->Up(), -wheel->Forward());
            top = wheel->Up();
        }
        return turned;
    };
    EXPECT_NEAR(turnWhileHolding({Key::Right}), 270, 3) << "from the middle to full lock";
    EXPECT_NEAR(turnWhileHolding({Key::Left}), -540, 3) << "from lock to lock";
    turnWhileHolding({});
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about 1.6 degrees.
    EXPECT_GT(std::abs(Dot(wheel->LocalRotation(), rest)), 0.9999f);
}

TEST_F(DrivingTest, TheCockpitNeedlesFollowSpeedAndRevsUntilTheDashboardIsWrecked) {
    SpawnCar();
    const Ref<Rudvane::DashboardInsideCar> dashboard = Car->FindInChildren<Rudvane::DashboardInsideCar>();
    ASSERT_TRUE(dashboard && dashboard->SpeedArrow && dashboard->RPMArrow);
    // Degrees clockwise from straight down, as the driver sees the dial.
    const auto dial = [&](const Ref<Transform>& needle) {
        const Vector3 pointing = -Car->GetTransform().InverseTransformDirection(needle->Up());
        // Straight down gives 0, left 90 and up 180; right comes out as -90 and is lifted to 270,
        // so readings run from 0 to 360.
        const float degrees = std::atan2(-pointing.x, -pointing.y) * Rad2Deg;
        return degrees < 0 ? degrees + 360 : degrees;
    };
    EXPECT_NEAR(dial(dashboard->SpeedArrow), 40, 1);
    EXPECT_NEAR(dial(dashboard->RPMArrow), 40 + 280 * Car->EngineRPM() / Car->MaxRPM(), 1);

    AccelerateTo(20);
    RunFrames(1);
    // The dial rests at 40 degrees and sweeps 280 more up to a speed of 70, so 20 reads 40 + 80 =
    // 120.
    EXPECT_NEAR(dial(dashboard->SpeedArrow), 40 + 280 * Car->CurrentSpeed() / 70, 1);
    EXPECT_GT(dial(dashboard->RPMArrow), 60);

    // Stuck on its dial: the car's own pitch under the throttle would move a reading taken in the car's space by a
    // rounding error.
    dashboard->Kill();
    const Quaternion stuck = dashboard->SpeedArrow->LocalRotation();
    RunSeconds(1);
    // The throttle is still held, and the higher speed proves that a working needle would have
    // moved.
    EXPECT_GT(Car->CurrentSpeed(), 22);
    EXPECT_EQ(dashboard->SpeedArrow->LocalRotation(), stuck);
}

TEST_F(DrivingTest, ItTurnsAndPitchesInTheAirAndAResetPutsItBackOnItsWheels) {
    SpawnCar();
    // From this height the car is still falling when the second is over, so the wheels play no
    // part in the turn.
    Car->GetTransform().SetPosition({0, 40, 0});
    Hold({Key::Right, Key::E});
    RunSeconds(1);
    EXPECT_GT(Car->GetTransform().Forward().x, 0.2f);
    EXPECT_LT(Car->GetTransform().Forward().y, -0.4f);

    Hold({});
    Car->GetTransform().SetPose({0, 1, 0}, Quaternion::FromEuler(0, 30, 80));
    Car->SetCurrentGear(3);
    Car->ResetVehicle();
    // The reset keeps the heading of 30 degrees and drops the roll of 80. It also raises the car
    // by 2, from 1 to 3, and clears the speed and the gear.
    EXPECT_LT(Angle(Car->GetTransform().Rotation(), Quaternion::FromEuler(0, 30, 0)), 0.1f);
    EXPECT_FLOAT_EQ(Position().y, 3);
    EXPECT_EQ(Car->RB()->Velocity(), Vector3::Zero);
    EXPECT_EQ(Car->CurrentGear(), 0);
}

TEST_F(DrivingTest, TorqueAndSpeedLimitWrittenAfterCreationTakeEffect) {
    SpawnCar();
    const double standard = SecondsTo(HundredKmh);
    Car->GetSceneObject().Destroy();
    Hold({});
    RunFrames();

    SpawnCar();
    Car->Engine.MaxMotorTorque *= 1.3f;
    EXPECT_LT(SecondsTo(HundredKmh), standard * 0.9);
    // The car is already faster than the new limit, so it has to slow down to below 20 and then
    // hold its speed there.
    Car->Engine.SpeedLimit = 20;
    RunSeconds(40);
    EXPECT_THAT(Car->CurrentSpeed(), AllOf(Gt(17), Lt(20)));
}

TEST_F(DrivingTest, ItIgnoresItsDriverWhileHeldOrBlocked) {
    SpawnCar();
    Car->RB()->SetKinematic(true);
    Hold({Key::Up, Key::Left});
    RunSeconds(1);
    EXPECT_EQ(Car->CurrentGear(), 0);

    Car->RB()->SetKinematic(false);
    // The keys are still down from the step before, so the block has a driver's input to hold
    // back.
    Car->SetBlockControl(true);
    RunSeconds(1);
    EXPECT_LT(Car->CurrentSpeed(), 0.05f);
    EXPECT_EQ(Car->CurrentSteerAngle(), 0);
}

TEST_F(DrivingTest, AntiLockFreesWheelsAndABurnoutTurnsTheCarOnTheSpot) {
    SpawnCar();
    AccelerateTo(20);
    Hold({Key::Down});
    EXPECT_TRUE(RunUntil([&] { return Car->ABSIsActive(); }, 1));
    Hold({});
    Car->ResetVehicle();
    // The reset car drops back to the ground in this time; the burnout needs its wheels on the
    // road.
    RunSeconds(2);

    Hold({Key::Up});
    // A few frames of throttle alone come first, so the brake is added to a car that is already
    // pulling away.
    RunFrames(3);
    Hold({Key::Up, Key::Down, Key::Right});
    RunSeconds(1);
    EXPECT_EQ(Car->Wheels[0]->WheelCollider()->BrakeTorque(), 0) << "the drive wheels stay free";
    EXPECT_GT(Car->Wheels[2]->WheelCollider()->BrakeTorque(), 1000);
    EXPECT_GT(Car->RB()->AngularVelocity().y, 0.5f);
}

TEST_F(DrivingTest, AManualCarRevsAgainstItsLimiterInNeutral) {
    SpawnCar();
    Car->Gearbox.AutomaticGearBox = false;
    // With a probability of 1 the backfire no longer depends on chance, so its event can serve to
    // count the limiter's cuts.
    Car->Engine.ProbabilityBackfire = 1;
    int cuts = 0;
    Car->BackFireAction.Add({Car, [&] { ++cuts; }});
    Hold({Key::Up});
    RunSeconds(2);
    EXPECT_GT(cuts, 3);
    EXPECT_THAT(Car->EngineRPM(), AllOf(Gt(6300), Lt(7000)));
    EXPECT_EQ(Car->CurrentGear(), 0);

    Car->NextGear();
    // The second request arrives in the same frame, while the first change is still under way, and
    // must be dropped and not queued.
    Car->NextGear();
    EXPECT_EQ(Car->CurrentGear(), 1) << "a change must finish before the next";
}

TEST_F(DrivingTest, StoppingTheEngineEndsAStartAndTheBoost) {
    SpawnCar();
    Car->Engine.EnableBoost = true;
    Hold({Key::LeftShift});
    RunSeconds(0.5);
    EXPECT_TRUE(Car->InBoost());
    EXPECT_NEAR(Car->BoostAmount(), 1.5f, 0.05f);

    Car->StopEngine();
    RunFrames();
    EXPECT_FALSE(Car->InBoost());
    Car->StartEngine();
    RunFrames(5);
    // The engine is stopped five frames into its start. The wait that follows gives a start that
    // was not cancelled the time to finish and be noticed.
    Car->StopEngine();
    RunSeconds(1);
    EXPECT_FALSE(Car->EngineIsOn());

    Hold({Key::Up});
    RunSeconds(0.7);
    EXPECT_TRUE(Car->EngineIsOn()) << "the throttle starts it";
}

TEST_F(DrivingTest, ATrailerIsHitchedTowedAndLeftWithOneJointAtMost) {
    SpawnCar();
    const auto trailer = Spawn("{template: vehicles/trailer, position: [0, 0, -4.4]}")->Find<TrailerController>();
    RunSeconds(1);
    ASSERT_EQ(Car->NearestTrailer(), trailer);
    Tap(Key::Z);
    // Three toggles in one frame connect, disconnect and connect again. A joint that was removed
    // late, or not at all, would be counted beside the new one.
    for (int times = 0; times < 3; ++times) Car->TryConnectDisconnectTrailer();
    EXPECT_EQ(trailer->FindAll<SixAxisJoint>().size(), 1u);

    // The indicators were switched on before hitching, so this press turns them off, and the
    // trailer has to follow the car's state and not flip its own.
    Tap(Key::Z);
    const auto trailerLamp = trailer->GetTransform().FindChild("TurnLampsLeft")->Find<LightObject>();
    EXPECT_FALSE(trailerLamp->LightIsOn()) << "the car stopped blinking, so the trailer must not start";
    Tap(Key::Z);
    EXPECT_TRUE(trailerLamp->LightIsOn());

    RunSeconds(3);
    AccelerateTo(15);
    Hold({Key::Up, Key::Right});
    RunSeconds(1);
    EXPECT_LT(Distance(trailer->TrailerConnectorPosition->Position(), Car->TrailerConnectorPosition->Position()), 0.1f);
    EXPECT_GT(trailer->GetTransform().Up().y, 0.9f);

    // So low a limit makes the hitch snap under the pull of the moving car, which tests a parting
    // that nobody asked for.
    trailer->Find<SixAxisJoint>()->BreakForce = 1;
    RunSeconds(5);
    EXPECT_FALSE(Car->ConnectedTrailer());
    EXPECT_FALSE(trailerLamp->LightIsOn());
    EXPECT_LT(trailer->CurrentSpeed(), 0.5f) << "left alone, it brakes";
}

TEST_F(DrivingTest, WheelsTakeTheGripOfTheGroundUnderThem) {
    // The entity goes on before the car exists, so the wheels find sand at their first contact.
    Named("Plain")->Add<ObjectGroundEntity>()->GroundType = GroundType::Sand;
    SpawnCar();
    EXPECT_TRUE(Logged("GroundDetection has been created"));
    const Wheel& wheel = *Car->Wheels[0];
    // The log line shows that the scene had no ground table and one was made on demand; the grip
    // below comes from it.
    EXPECT_EQ(wheel.CurrentGroundConfig()->GroundType, GroundType::Sand);
    EXPECT_LT(wheel.WheelCollider()->ForwardFriction.Stiffness, 0.8f);

    Car->ResetVehicle();
    RunFrames(3);
    EXPECT_EQ(wheel.CurrentGroundConfig()->GroundType, GroundType::Asphalt) << "in the air";
}

TEST_F(DrivingTest, AFaultyGroundTableStillServesAndATerrainAnswersBeyondItsEdges) {
    Spawn(R"(
        components:
          - GroundDetection:
              Configs:
                - {GroundType: Sand, WheelStiffness: 0.5}
                - {GroundType: Sand, WheelStiffness: 0.9}
                - {GroundType: Dirt, WheelStiffness: 0.7}
    )");
    // The table has two faults and each is reported once. The first Sand entry is the one that
    // counts, as the 0.5 further down shows, and a default stands in for the absent Asphalt.
    EXPECT_THAT(TakeErrors(), ElementsAre("Has duplicate type configs", HasSubstr("default ground type Asphalt")));

    const auto terrain = Spawn(R"(
        position: [100, 0, 100]
        components:
          - Terrain:
              Data:
                Size: [30, 1, 20]
                Heights: [[0, 0], [0, 0]]
                Layers:
                  - Weights: [[1, 0, 0], [0, 0, 0]]
                  - Weights: [[0, 0, 1], [0, 0, 0]]
                  - Weights: [[0, 1, 0], [1, 1, 1]]
          - TerrainGroundEntity:
              GroundConfigs: [{TextureIndex: 0, GroundType: Sand}, {TextureIndex: 1, GroundType: Dirt}]
    )")
                             ->Find<IGroundEntity>();
    // Positions are given from the terrain's corner. The weights form three columns of 10 and two
    // rows of 10, so (25, 9) falls in the third column of the first row, where the second layer,
    // Dirt, has the full weight.
    const auto gripAt = [&](float x, float z) {
        return terrain->GetGroundConfig({100 + x, 0, 100 + z})->WheelStiffness;
    };
    EXPECT_EQ(gripAt(25, 9), 0.7f);
    EXPECT_EQ(gripAt(15, 9), 1) << "a layer that is not listed";
    // Points outside take the nearest cell: this one the first column of the first row, which is
    // Sand, and the next the last column, which is Dirt.
    EXPECT_EQ(gripAt(-500, -500), 0.5f);
    EXPECT_EQ(gripAt(500, 0), 0.7f);
    // The far corner lies exactly on the edge, where dividing by the cell size gives column 3 and
    // row 2, one past the last of each.
    EXPECT_EQ(gripAt(30, 20), 1);
}

TEST(VehicleMaths, HelpersStayFiniteAtTheEndsOfTheirRanges) {
    using namespace MathExtentions;
    // For whole numbers both ends belong to the range, so 0 to 2 has three values and 3 wraps to
    // 0. For fractions the range 2 to 6 is 4 long, so -1 becomes 3. A reversed range and infinity
    // give the lower end.
    EXPECT_EQ(MathExtentions::Repeat(3, 0, 2), 0);
    EXPECT_EQ(MathExtentions::Repeat(-1, 0, 2), 2);
    EXPECT_EQ(MathExtentions::Repeat(1, 0, -1), 0);
    EXPECT_EQ(MathExtentions::Repeat(-1.0f, 2.0f, 6.0f), 3);
    EXPECT_EQ(MathExtentions::Repeat(Infinity, 2.0f, 6.0f), 2);
    EXPECT_THAT(MathExtentions::Repeat(1e30f, 2.0f, 6.0f), AllOf(Gt(1.9f), Lt(6)));
    // The input runs from -1 to 1 and is clamped, so -2 gives 0; the middle, 127.5, rounds up to
    // 128.
    EXPECT_THAT((std::vector<int>{ToByte01(-2), ToByte01(0), ToByte01(1)}), ElementsAre(0, 128, 255));

    using VectorExtentions::SuperSmoothLerp;
    const Vector3 start{1, 2, 3};
    // With no time elapsed the start must come back unchanged, although a formula that divides by
    // the time would have 0 / 0 here.
    EXPECT_EQ(SuperSmoothLerp(start, {}, {8, 0, 0}, 0, 5), start);
    // Two half-second steps, with the target passing through 4 on its way to 8, must end where a
    // single one-second step does. That is what makes the smoothing independent of the frame rate.
    const Vector3 halfway = SuperSmoothLerp(start, {}, {4, 0, 0}, 0.5f, 2);
    EXPECT_TRUE(Approximately(SuperSmoothLerp(halfway, {4, 0, 0}, {8, 0, 0}, 0.5f, 2),
                              SuperSmoothLerp(start, {}, {8, 0, 0}, 1, 2)));
}

}  // namespace
}  // namespace Rudvane
