/*
 * Puts one obstacle at a time in the way of a test vehicle, presses or releases the throttle key,
 * lets simulated time run, and then checks where the vehicle ended up, how fast it still goes and
 * whether it stands on its wheels. Place builds the obstacle at a distance along z, DrivesTo makes
 * the approach and IsUpright judges the landing. The vehicle has to be spawned before DrivesTo or
 * IsUpright is called, since both read its state.
 */
#include <fmt/core.h>

#include "engine/physics/RigidBody.h"
#include "vehicle/VehicleFixture.h"

namespace {

using namespace engine;

/// The car starts at the origin and heads along z.
class ObstaclesTest : public test::VehicleTest {
protected:
    // The outer object holds only the distance along z and the obstacle is its child, so `more`
    // can turn or shift the obstacle, or pass it parameters, without touching that distance. The
    // returned object is the outer one: destroying it takes the obstacle along.
    Ref<SceneObject> Place(std::string_view obstacle, float z, std::string_view more = "position: [0, 0, 0]") {
        return Spawn(
            fmt::format("{{position: [0, 0, {}], children: [{{template: obstacles/{}, {}}}]}}", z, obstacle, more));
    }

    // The key stays held on return, so a test that wants the car to coast has to call Hold({})
    // afterwards. The result is false if z is not reached within 20 s.
    bool DrivesTo(float z) {
        Hold({Key::Up});
        return RunUntil([&] { return Position().z >= z; }, 20);
    }

    // The y of the up vector is the cosine of the tilt, so 0.9 allows a lean of about 25 degrees.
    bool IsUpright() const { return Car->GetTransform().Up().y > 0.9f; }
};

TEST_F(ObstaclesTest, ThePlatformCarriesACarThereAndBackAndLetsItDriveOff) {
    Place("moving_platform", 0, "position: [2.5, 1, 0]");
    SpawnCar("{template: test/driven_car, position: [0, 1, 0]}");
    const Ref<Transform> deck = On<Transform>("Deck");
    const auto travelIn = [&](double seconds) {
        const float start = Position().x;
        RunSeconds(seconds);
        return Position().x - start;
    };

    // No key is held yet and the car faces along z, so any travel in x comes from the deck.
    RunSeconds(0.6);
    EXPECT_NEAR(travelIn(2), 3, 0.1f);
    RunSeconds(1.2);  // the deck turns back, and the tyres skid a little
    EXPECT_NEAR(travelIn(2), -3, 0.1f);
    EXPECT_NEAR(Position().x, deck->Position().x, 1);
    EXPECT_TRUE(DrivesTo(30));
    EXPECT_TRUE(IsUpright());
}

TEST_F(ObstaclesTest, TheHammerSwingsAcrossItsOwnRoadAndKnocksACarAside) {
    // Turned by 90 degrees, the car drives along x, and the hammer's road is turned with it. A
    // swing across that road is then a swing in z, which is why the knock is measured in z and the
    // mallet's up vector must have no x part.
    SpawnCar("{template: test/driven_car, rotation: [0, 90, 0]}");
    Place("hammer", 0, "rotation: [0, 90, 0], with: {pace: [2]}");
    Hold({Key::Up});
    RunSeconds(1.5);
    EXPECT_LT(Position().z, -3);

    const Ref<Transform> mallet = On<Transform>("Mallet");
    RunSeconds(1.7);
    EXPECT_NEAR(Angle(mallet->Up(), Vector3::Up), 58, 1);
    EXPECT_NEAR(mallet->Up().x, 0, 0.01f);
}

TEST_F(ObstaclesTest, TheBarSweepsACarOutOfItsCircle) {
    SpawnCar();
    Place("rotating_bar", 0, "position: [2.6, 0, 0], rotation: [0, 90, 0]");
    RunSeconds(4);
    EXPECT_GT(Position().Length(), 1.5f);
    EXPECT_TRUE(IsUpright());
}

TEST_F(ObstaclesTest, ThePadSpeedsACarUpOnlyWhileItIsOnIt) {
    SpawnCar();
    Place("boost_pad", 60);
    // The throttle is released 7 m short of the pad, so the speed gained by z = 68 can only come
    // from the pad.
    ASSERT_TRUE(DrivesTo(53));
    Hold({});
    const float before = Car->CurrentSpeed();
    ASSERT_TRUE(RunUntil([&] { return Position().z > 68; }));
    const float after = Car->CurrentSpeed();
    EXPECT_GT(after, before + 7);
    RunSeconds(1);
    EXPECT_LT(Car->CurrentSpeed(), after);
}

TEST_F(ObstaclesTest, ThePadLetsGoOfACarWhileAnotherIsStillOnIt) {
    SpawnCar();
    Place("boost_pad", 60);
    ASSERT_TRUE(DrivesTo(58));
    // The second vehicle is kinematic and so stays beside the car's path, on the pad. If the pad
    // went on pushing until it was empty, the car would not slow down after leaving.
    Spawn("{template: vehicles/cars/coupe, position: [2.6, 0, 57], components: [RigidBody: {IsKinematic: true}]}");
    Hold({});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 68; }));
    const float after = Car->CurrentSpeed();
    RunSeconds(1);
    EXPECT_LT(Car->CurrentSpeed(), after);
}

TEST_F(ObstaclesTest, CratesStandUntilACarScattersThem) {
    SpawnCar();
    const auto crates = Place("crates", 60)->FindAllInChildren<RigidBody>();
    RunSeconds(3);
    // The last crate rests 2.5 m up, so finding it below 1 m later means that the stack came down.
    EXPECT_NEAR(crates.back()->Position().y, 2.5f, 0.05f);
    EXPECT_TRUE(crates.back()->IsResting());

    ASSERT_TRUE(DrivesTo(75));
    EXPECT_GT(Car->CurrentSpeed(), 18);
    RunSeconds(2);
    EXPECT_LT(crates.back()->Position().y, 1);
    EXPECT_GT(crates[1]->Position().z, 65);
    EXPECT_TRUE(IsUpright());
}

TEST_F(ObstaclesTest, RocksKeepFallingWithoutPilingUpAndHitACarBelow) {
    SpawnCar("{template: test/driven_car, rotation: [0, 90, 0]}");
    int knocks = 0;
    Car->CollisionAction.Add({Car, [&](auto&, auto&) { ++knocks; }});
    const auto rocks = Place("falling_rocks", 0, "with: {every: 0.5}");
    const auto boulders = [] {
        return std::ranges::count(FindAllInScene<RigidBody>(), "Boulder", [](auto body) { return body->ObjectName(); });
    };
    RunSeconds(15);
    EXPECT_GT(knocks, 0);
    // With a rock every 0.5 s, 15 s bring about 30 of them. A count of 6 to 8 means that each is
    // gone after some 3.5 s.
    EXPECT_NEAR(boulders(), 7, 1);

    rocks->Destroy();
    RunSeconds(1);
    EXPECT_EQ(boulders(), 0);
}

TEST_F(ObstaclesTest, TheRampLaunchesACarThatLandsOnItsWheels) {
    SpawnCar();
    Place("ramp", 100);
    ASSERT_TRUE(DrivesTo(95));
    const float speed = Car->CurrentSpeed();
    Hold({});
    EXPECT_TRUE(RunUntil([&] { return Position().y > 2; }, 2));
    EXPECT_GT(Car->CurrentSpeed(), speed * 0.85f);
    RunSeconds(3);
    EXPECT_TRUE(IsUpright());
}

TEST_F(ObstaclesTest, AMotorcycleRidesOverAndThroughTheHarmlessOnes) {
    const std::pair<std::string_view, float> harmless[] = {
        {"boost_pad", 0}, {"ramp", 0}, {"crates", 0}, {"moving_platform", 0.02f}};
    for (const auto& [obstacle, height] : harmless) {
        // The longer run-up makes the motorcycle meet the same obstacle at a higher speed.
        for (const float distance : {30.f, 120.f}) {
            SCOPED_TRACE(fmt::format("{} after {} m", obstacle, distance));
            SpawnCar("template: vehicles/player/street");
            const auto placed = Place(obstacle, distance, fmt::format("position: [0, {}, 0]", height));
            EXPECT_TRUE(DrivesTo(distance + 100));
            EXPECT_TRUE(IsUpright());
            EXPECT_GT(Car->CurrentSpeed(), 20);

            // DrivesTo left the key held, and the next pass spawns into the same scene, so the
            // key, the obstacle and the vehicle all have to go first.
            Hold({});
            placed->Destroy();
            Car->GetSceneObject().Destroy();
            RunFrames(2);
        }
    }
}

}  // namespace
