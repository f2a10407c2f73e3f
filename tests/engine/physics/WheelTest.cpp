/*
 * Drives cars and two-wheelers over floors, slopes, a loop, walls and a moving platform, and
 * checks their motion against figures worked out by hand. Shared helpers find a vehicle's wheels,
 * set torques on all of them and start it rolling without slip; a test then lets time pass and
 * reads the body's motion and the wheels' contact. Tests rely on the order in which the wheels are
 * found: in a car the first two steer, and in a two-wheeler the front wheel comes first.
 */
#include "engine/math/Random.h"
#include "support/PhysicsTest.h"

namespace test {
namespace {

class WheelTest : public PhysicsTest {
protected:
    static std::vector<Ref<WheelCollider>> Wheels(Ref<RigidBody> car) {
        return car->FindAllInChildren<WheelCollider>();
    }

    static void Apply(Ref<RigidBody> car, float motor, float brake) {
        for (const auto& wheel : Wheels(car)) {
            wheel->SetMotorTorque(motor);
            wheel->SetBrakeTorque(brake);
        }
    }

    // Sets the body's speed and the matching wheel speed together, so that the tyres do not start
    // with a slip that would brake the car. At 25 m/s a wheel of radius 0.35 turns at 71.4 rad/s,
    // or 682 rpm. The direction is the car's current forward, so its pose must be set first.
    static void Roll(Ref<RigidBody> car, float speed) {
        car->SetVelocity(car->GetTransform().Forward() * speed);
        for (const auto& wheel : Wheels(car)) wheel->SetRpm(speed / wheel->Radius * 60 / (2 * Pi));
    }

    // Sends 16 cars at one point from a ring and returns the position and rotation of each, in the
    // order they were made. Headings lie 22.5 degrees apart with up to 2 added, and the distance
    // grows from 30 to 45, so the cars do not all arrive together. The recorder on one car makes
    // sure that there was a collision at all.
    std::vector<Vector3> PileUp() {
        Sheet({}, 20, 10);
        std::vector<Ref<RigidBody>> cars;
        for (int i = 0; i < 16; ++i) {
            const float heading = i * 22.5f + i % 3;
            cars.push_back(Car(Quaternion::FromEuler(0, heading, 0) * Vector3(0, 0.1f, -30.0f - i), {0, heading, 0}));
            Roll(cars.back(), 25);
            Apply(cars.back(), 0, 60);
        }
        const auto recorder = Record(cars[5]);
        RunSeconds(30);
        EXPECT_FALSE(recorder->Entered.empty());

        std::vector<Vector3> state;
        for (const auto& car : cars) state.insert(state.end(), {car->Position(), car->Rotation().Euler()});
        return state;
    }
};

TEST_F(WheelTest, SettlesLaunchesAndBrakes) {
    Floor();
    const auto car = Car({0, 0.2f, 0});
    const auto wheel = Wheels(car)[3];
    RunSeconds(3);
    // Exact zeros are meant here: a car at rest must stop fully, not tremble within a tolerance.
    EXPECT_EQ(car->Velocity(), Vector3::Zero);
    EXPECT_EQ(wheel->Rpm(), 0);
    EXPECT_TRUE(IsNear(car->Position(), {0, 0.05f, 0}, 0.003f));
    EXPECT_TRUE(IsNear(wheel->WorldPose().Position, {0.8f, 0.35f, -1.3f}, 0.003f));
    EXPECT_NEAR(wheel->GroundHit()->Force, 1200 * 9.81f / 4, 5);

    // The drive less the rolling resistance, over the mass plus the wheels' share; spin damping takes 1 % more.
    Apply(car, 500, 0);
    RunSeconds(3);
    // A wheel's inertia of 1.225 over 0.35 squared acts like 10 kg more to push. That gives (5714
    // - 118) / 1240 = 4.5 m/s², or about 13.5 m/s after 3 s.
    EXPECT_NEAR(car->Velocity().z, 3 * (4 * 500 / 0.35f - 0.01f * 1200 * 9.81f) / (1200 + 4 * 10), 0.3f);
    EXPECT_GT(wheel->GroundHit()->ForwardSlip, 0.02f);
    EXPECT_LT(wheel->GroundHit()->ForwardSlip / wheel->ForwardFriction.ExtremumSlip, 0.9f);

    Apply(car, 0, 5000);
    RunSeconds(0.5);
    EXPECT_EQ(wheel->Rpm(), 0);
    // A slip of -1 means that the wheel stands still while the car slides on.
    EXPECT_NEAR(wheel->GroundHit()->ForwardSlip, -1, 1e-3f);
    RunSeconds(5);
    EXPECT_EQ(car->Velocity(), Vector3::Zero);
}

TEST_F(WheelTest, DoesNotCreepWhenBrakedOnASlope) {
    const Quaternion slope = Quaternion::FromEuler(15, 0, 0);
    Sheet({}, 4, 10, {15, 0, 0});
    std::vector<Ref<RigidBody>> cars;
    for (const float heading : {0.0f, 45.0f, 90.0f}) {
        // The heading is applied before the tilt, so each car turns within the plane of the slope.
        // Dividing it by 6 spreads the cars to x = -8, -0.5 and 7. The one across the slope is
        // held by sideways grip, not by its brakes.
        cars.push_back(Car({heading / 6 - 8, 0.1f, 0}, (slope * Quaternion::FromEuler(0, heading, 0)).Euler()));
        Apply(cars.back(), 0, 3000);
    }
    RunSeconds(2);
    const std::array parked{cars[0]->Position(), cars[1]->Position(), cars[2]->Position()};
    RunSeconds(60);
    for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(cars[i]->Position(), parked[i]), 0.01f) << i;
}

TEST_F(WheelTest, RunsStraightAtSpeedAndTurnsWhereItIsSteered) {
    Floor();
    const auto car = Car({0, 0.05f, -1000});
    Roll(car, 60);
    // This torque just keeps the speed: spin damping takes 0.25 * 60 / 0.35 = 42.9 and rolling
    // resistance 118 * 0.35 / 4 = 10.3 per wheel, 53.2 together. The start at z = -1000 leaves
    // room for the 1200 m covered.
    Apply(car, 53, 0);
    RunSeconds(20);
    EXPECT_NEAR(car->Velocity().z, 60, 1);
    EXPECT_NEAR(car->Position().x, 0, 0.1f);

    Roll(car, 8);
    Apply(car, 20, 0);
    for (int i = 0; i < 2; ++i) Wheels(car)[i]->SetSteerAngle(10);
    RunSeconds(3);
    // Speed over turn rate is the radius of the bend, which for a wheelbase of 2.6 and 10 degrees
    // of steering is 14.7 m.
    EXPECT_NEAR(car->Velocity().Length() / car->AngularVelocity().y, 2.6f / std::tan(10 * Deg2Rad), 1);
    EXPECT_LT(Wheels(car)[2]->GroundHit()->SidewaysSlip, 0);
}

TEST_F(WheelTest, SpinsUpInTheAirThenLandsATenMetreJump) {
    Sheet({}, 20, 10);
    const auto car = Car({0, 10, -50});
    const auto recorder = Record(car);
    const auto wheel = Wheels(car)[0];
    car->SetVelocity({0, 0, 20});
    Apply(car, 70, 0);
    RunSeconds(1);
    EXPECT_FALSE(wheel->IsGrounded());
    // Torque against damping approaches 70 / 0.25 = 280 rad/s. With an inertia of 1.225, one
    // second gets it to 51.7 rad/s, or 494 rpm.
    EXPECT_NEAR(wheel->Rpm(), 70 / 0.25f * (1 - std::exp(-0.25f / 1.225f)) * 60 / (2 * Pi), 5);

    Apply(car, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return wheel->IsGrounded(); }));
    RunSeconds(0.8);
    EXPECT_NEAR(car->Position().y, 0.05f, 0.01f);
    EXPECT_TRUE(IsNear(car->Velocity(), {0, 0, 19.6f}, 0.5f));
    EXPECT_TRUE(IsNear(car->GetTransform().Up(), Vector3::Up, 0.01f));
    // The suspension has to take the whole landing: the body itself must not touch the ground.
    EXPECT_TRUE(recorder->Entered.empty());
}

TEST_F(WheelTest, KeepsItsSpeedRoundALoop) {
    constexpr int Segments = 72;
    const auto rim = [](int i, float x) {
        return Quaternion::FromEuler(-360.0f * i / Segments, 0, 0) * Vector3(x, -12, 0);
    };
    MeshBuilder loop;
    for (int i = 0; i < Segments; ++i) loop.AddFace(rim(i, -5), rim(i + 1, -5), rim(i + 1, 5), rim(i, 5));
    const auto track = Make<MeshCollider>();
    track->SetMesh(Mesh::Create(track, loop.Build()));
    const auto car = Car({0, -11.85f, 0});
    // Under the ends of a box 3.6 long, a track of radius 12 rises by 1.8 * 1.8 / 24 = 0.135 m, so
    // the body must be short and high enough to clear it.
    car->Find<BoxCollider>()->SetSize({1.8f, 0.7f, 3.6f});
    Roll(car, 32);

    // The top has to be reached first, because the car already starts below -11.5 and the next
    // wait would end at once.
    ASSERT_TRUE(RunUntil([&] { return car->Position().y > 11.5f; }, 3));
    EXPECT_TRUE(Wheels(car)[0]->IsGrounded());
    ASSERT_TRUE(RunUntil([&] { return car->Position().y < -11.5f; }, 3));
    EXPECT_GT(car->Velocity().z, 27);
    EXPECT_NEAR(car->Position().x, 0, 0.2f);
}

TEST_F(WheelTest, APairOfWheelsCarriesALeaningBodyRoundABend) {
    Floor();
    const auto bike = Spawn(R"(
        components: [{RigidBody: {Mass: 250}}, {BoxCollider: {Center: [0, 0.7, 0], Size: [0.4, 0.5, 1.8]}}]
        children:
          - {position: [0, 0.55, 0.7], components: [{WheelCollider: {Radius: 0.33, Mass: 10, Spring: 15000, Damper: 1800}}]}
          - {position: [0, 0.55, -0.7], components: [{WheelCollider: {Radius: 0.33, Mass: 10, Spring: 15000, Damper: 1800}}]}
    )")
                          ->Find<RigidBody>();
    const Transform& transform = bike->GetTransform();
    Roll(bike, 15);
    Wheels(bike)[0]->SetSteerAngle(2);
    Wheels(bike)[1]->SetMotorTorque(50);
    for (int step = 0; step < 200; ++step) {
        const float lean = std::asin(-transform.Right().y);
        const Vector3 spin = transform.InverseTransformDirection(bike->AngularVelocity());
        // Only the roll rate is replaced; pitch and yaw stay as the wheels make them. The rate
        // shrinks with the distance to a lean of 30 degrees: upright it is 20 * -0.52 = -10.5
        // rad/s, and at 30 degrees it is zero.
        bike->SetAngularVelocity(transform.TransformDirection(spin.WithZ(20 * (lean - 30 * Deg2Rad))));
        RunFrames();
    }
    EXPECT_TRUE(Wheels(bike)[0]->IsGrounded() && Wheels(bike)[1]->IsGrounded());
    EXPECT_NEAR(bike->Velocity().y, 0, 0.05f);
    // A wheelbase of 1.4 steered by 2 degrees gives a radius of 40.1, which the lean shortens by
    // cos 30 to 34.7.
    EXPECT_NEAR(bike->Velocity().Length() / bike->AngularVelocity().y, 35, 5);
}

// A car tipped onto its side against an upright face meets it as squarely as a loop, and pressed to it, as by a bend
// of the barrier, its tyres would grip it sideways and hold it up. A slippery wall lets it slide down, and though it
// carries no wheel, it stops them: they do not hang into it.
TEST_F(WheelTest, ATippedCarSlidesDownAWall) {
    Floor();
    const auto wall = Block("Wall", {-0.5f, 2, 0}, {1, 4, 20});
    wall->SetFriction(0);
    wall->SetWall(true);
    const auto car = Car({0.05f, 1.5f, 0}, {0, 0, -90});
    for (int step = 0; step < 100; ++step) {
        // The push is renewed before each frame, to press the underside to the wall's face at x =
        // 0 for the whole run.
        car->AddForce(Vector3::Left * 20, ForceMode::Acceleration);
        RunFrames();
    }
    EXPECT_FALSE(Wheels(car)[0]->IsGrounded());
    EXPECT_LT(car->Position().y, 1) << "the car hangs on the wall";
    for (const auto& wheel : Wheels(car)) EXPECT_GT(wheel->HubPosition().x, 0) << "a wheel reaches into the wall";
}

// A motorcycle thrown onto its side with its wheels towards a wall reaches the wall with them, beyond its frame: the
// wheels are no solid, but the wall pushes their hubs out of itself, and none comes to rest in it.
TEST_F(WheelTest, AWheelComesToRestOutsideAWall) {
    Floor();
    const auto wall = Block("Wall", {-0.5f, 2, 0}, {1, 4, 20});
    wall->SetWall(true);
    const auto bike = Spawn(R"(
        components: [{RigidBody: {Mass: 250}}, {BoxCollider: {Center: [0, 1, 0], Size: [0.4, 0.4, 1.2]}}]
        children:
          - {position: [0, 0.55, 0.7], components: [{WheelCollider: {Radius: 0.33, Mass: 10, Spring: 15000, Damper: 1800}}]}
          - {position: [0, 0.55, -0.7], components: [{WheelCollider: {Radius: 0.33, Mass: 10, Spring: 15000, Damper: 1800}}]}
    )")
                          ->Find<RigidBody>();
    // Rolled by -90 degrees, the bike's up points away from the wall, so its wheels lie nearer to
    // the wall than its box does.
    bike->GetTransform().SetPose({1.5f, 1, 0}, Quaternion::FromEuler(0, 20, -90));
    bike->SetVelocity(Vector3::Left * 8);
    RunSeconds(4);
    for (const auto& wheel : Wheels(bike)) EXPECT_GT(wheel->HubPosition().x, 0) << "a hub rests in the wall";
}

TEST_F(WheelTest, LiesStillOnItsRoof) {
    Sheet({}, 60, 2);
    const auto car = Car({0, 3, 0}, {10, 0, 170});
    car->SetVelocity({0, 0, 20});
    RunSeconds(6);
    // The wait is expected to fail: in 10 s the car must not stir once.
    EXPECT_FALSE(RunUntil([&] { return car->Velocity() != Vector3::Zero; }, 10));
}

TEST_F(WheelTest, RidesAMovingPlatformAndFallsWhenItIsGone) {
    const auto platform = Crate("Platform", {0, -0.5f, 0}, {10, 1, 10});
    platform->SetKinematic(true);
    const auto car = Car({0, 0.05f, 0});
    Apply(car, 0, 3000);
    for (int step = 0; step < 200; ++step) {
        // Steps of 0.04 and 0.01 in a frame of 0.02 s make the 2 and 0.5 m/s that the car has to
        // take on.
        platform->MovePosition(platform->Position() + Vector3(0.04f, 0.01f, 0));
        RunFrames();
    }
    EXPECT_TRUE(IsNear(car->Velocity(), {2, 0.5f, 0}, 0.01f));
    EXPECT_TRUE(IsNear(car->Position() - platform->Position(), {0, 0.55f, 0}, 0.3f));

    platform->GetSceneObject().Destroy();
    RunSeconds(0.5);
    EXPECT_FALSE(Wheels(car)[0]->GroundHit());
    EXPECT_LT(car->Velocity().y, -3);
}

TEST_F(WheelTest, NeverPassesThroughAThinWallOrFloor) {
    const std::array<Ref<Collider>, 3> barriers{Block("Wall", {0, 0, 0}, {200, 200, 0.05f}),
                                                Sheet({1000, 0, 0}, 40, 5, {-90, 0, 0}), Sheet({2000, 0, 0}, 40, 5)};
    const std::array towards{Vector3::Forward, Vector3::Forward, Vector3::Down};
    Random random(7);
    // At 90 m/s a car covers 1.8 m in a frame, far more than the wall's 0.05. Even the slowest
    // throw, at 20 m/s, covers 16 m in 0.8 s and so reaches a barrier at most 6 m away.
    for (int run = 0; run < 240; ++run) {
        const Vector3 center = barriers[run % 3]->GetTransform().Position();
        const Vector3 direction = towards[run % 3];
        const auto car = Car(center - direction * random.Range(4.0f, 6.0f),
                             {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        const auto recorder = Record(car);
        car->SetVelocity(direction * random.Range(20.0f, 90.0f) + Vector3::Right * random.Range(-20.0f, 20.0f));
        RunSeconds(0.8);
        EXPECT_LT(Dot(car->Find<Collider>()->WorldBounds().Center - center, direction), -0.3f) << run;
        // Against the two upright barriers a car must have touched or lost its forward speed, or
        // it may simply have missed them.
        EXPECT_TRUE(run % 3 == 2 || !recorder->Entered.empty() || car->Velocity().z < 1) << run;
        car->GetSceneObject().SetActive(false);
    }
}

TEST_F(WheelTest, APileUpIsTheSameInTwoRuns) {
    const std::vector<Vector3> first = PileUp();
    Relaunch();
    // The comparison has no tolerance, since in a chain of collisions the smallest difference
    // grows.
    EXPECT_TRUE(PileUp() == first);
}

}  // namespace
}  // namespace test
