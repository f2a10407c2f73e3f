/*
 * Rides a motorcycle through the player's keys and checks its balance, its crashes and what a
 * crash costs. The constructor first subscribes to the lose event, which counts into Losses, and
 * then spawns the scrambler with the player's controls as Car, on which the helpers here and in
 * the base fixture work. Tests hold keys or move the body, let time pass, and read the lean, the
 * crash state, the rider and the count.
 */
#include "engine/render/MeshRenderer.h"
#include "foundation/events/EventController.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/adaptations/BikeCharacter.h"
#include "vehicle/adaptations/BikeController.h"

namespace {

using namespace engine;
using Tavrolin::Scripts::Game::BikeCharacter;
using Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions::CustomBikeController;

class MotorcycleTest : public test::VehicleTest {
protected:
    MotorcycleTest() {
        helpful::EventController::AddListener<bool>(helpful::DefaultEventMessage::OnPlayerLose,
                                                    {Owner::Application(), [this](bool) { ++Losses; }});
        SpawnCar(
            "{template: vehicles/bikes/scrambler, children: [{template: vehicles/rig/controls, with: {vehicle: ..}}]}");
    }

    // Needs Car to be set and to be a motorcycle, since the result of the cast is dereferenced at
    // once.
    Rudvane::BikeBase& Bike() const { return *Car.As<Rudvane::BikeBase>(); }
    /// Degrees, positive to the right.
    float Lean() const { return std::asin(-Car->GetTransform().Right().y) * Rad2Deg; }

    int Losses = 0;
};

TEST_F(MotorcycleTest, StandsAcceleratesLeansIntoBendsBrakesAndReverses) {
    RunSeconds(3);
    EXPECT_NEAR(Lean(), 0, 1);

    const double start = Time::Now();
    // 100 km/h, or 27.8 m/s. The throttle stays held afterwards, until the next Hold.
    AccelerateTo(100 / 3.6f);
    EXPECT_NEAR(Time::Now() - start, 5.5, 1.5);
    EXPECT_NEAR(Position().x, 0, 0.5f);

    // Multiplying by side folds both bends into one check: a lean of -32 degrees to the left
    // counts as 32. Yaw rate times speed is the sideways acceleration, for example 0.47 rad/s at
    // 27.8 m/s gives 13.
    for (const auto& [key, side] : {std::pair(Key::Right, 1), std::pair(Key::Left, -1)}) {
        Hold({Key::Up, key});
        RunSeconds(2);
        EXPECT_NEAR(Lean() * side, 32, 12);
        EXPECT_NEAR(Car->RB()->AngularVelocity().y * Car->CurrentSpeed() * side, 13, 4) << "m/s² of cornering";
    }
    // Replaces the throttle and the steering key. The same key first brakes and then reverses,
    // hence a forward speed of about -3 m/s at the end.
    Hold({Key::Down});
    RunSeconds(7);
    EXPECT_NEAR(Lean(), 0, 2);
    EXPECT_NEAR(Dot(Car->RB()->Velocity(), Car->GetTransform().Forward()), -3, 0.5f);
    EXPECT_FALSE(Bike().InCrash());
}

TEST_F(MotorcycleTest, SurvivesADropAndARepairAtSpeed) {
    AccelerateTo(25);
    Car->RB()->SetPosition(Position() + Vector3::Up * 5);
    Hold({});
    RunSeconds(3);
    EXPECT_TRUE(Car->VehicleIsGrounded());
    Car->RestoreVehicle();
    RunSeconds(3);
    EXPECT_FALSE(Bike().InCrash());
}

TEST_F(MotorcycleTest, ACrashThrowsTheRiderInSlowMotionAndLosesTheRunOnce) {
    // Taken while he still sits below Car; the checks after the crash reach him through this
    // handle.
    const Ref<BikeCharacter> rider = Car->FindInChildren<BikeCharacter>();
    Spawn("{layer: Road, position: [0, 0, 70], components: [BoxCollider: {Size: [40, 2, 1]}]}");
    Hold({Key::Up});
    ASSERT_TRUE(RunUntil([&] { return Bike().InCrash(); }));
    RunSeconds(1);
    EXPECT_TRUE(rider->IsFalling());
    EXPECT_NEAR(Time::Scale(), 0.1f, 0.02f);
    EXPECT_EQ(Losses, 0);
    // Off the motorcycle, what draws him is wreckage too, which the cameras that keep clear of scenery look past.
    for (const Ref<MeshRenderer>& limb : rider->FindAllInChildren<MeshRenderer>())
        EXPECT_EQ(limb->GetSceneObject().Layer(), *Layers::Find("Wreckage")) << limb->GetSceneObject().Name();

    // The loss follows the crash with a delay: none was counted after the first second.
    RunSeconds(8);
    EXPECT_EQ(Losses, 1);
    const Vector3 landing = rider->GetTransform().FindDescendant("Pelvis")->Position();
    // The barrier is 1 m thick around z 70, so its far face is at 70.5 and he must clear it by 1.5
    // m.
    EXPECT_GT(landing.z, 72) << "beyond the barrier";
    EXPECT_NEAR(landing.y, 0.2f, 0.3f) << "lying on the ground";
}

TEST_F(MotorcycleTest, TheFallKeyThrowsOnlyThePlayersRiderAndARivalsCrashLosesNothing) {
    const Ref<SceneObject> rival = Spawn(R"(
        template: vehicles/bikes/street
        position: [20, 0, 0]
        components: [BaseAIControl: {AIConfigAsset: "vehicles/drivers#Race"}]
    )");
    const Ref<BikeCharacter> rivalRider = rival->FindInChildren<BikeCharacter>();
    const Ref<BikeCharacter> rider = Car->FindInChildren<BikeCharacter>();
    RunFrames(2);
    Tap(Key::F);
    EXPECT_TRUE(rider->IsFalling());
    EXPECT_FALSE(rivalRider->IsFalling());
    // Lets the player's own loss and slow motion pass, so that the time scale of 1 and the
    // unchanged count below speak for the rival alone.
    RunSeconds(8);

    rival->Find<Rudvane::BikeBase>()->RearWheel().Kill();
    RunSeconds(1);
    EXPECT_TRUE(rivalRider->IsFalling());
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(8);
    EXPECT_EQ(Losses, 1);
}

TEST_F(MotorcycleTest, WithPitchKeptForTheAirTheKeyDoesNothingOnTheGround) {
    Car.As<CustomBikeController>()->ControlPitchOnlyInAir = true;
    const Vector3 center = Car->RB()->CenterOfMass();
    RunSeconds(2);
    // The pitch at rest is measured, as the motorcycle need not stand exactly level.
    const float rest = Car->GetTransform().Forward().y;
    Hold({Key::Q});
    RunSeconds(1);
    EXPECT_EQ(Car->RB()->CenterOfMass(), center);
    EXPECT_NEAR(Car->GetTransform().Forward().y, rest, 0.002f);

    // Q is still held, so being off the ground is all that changes. A forward y above 0.2 means
    // the nose has risen by more than 11.5 degrees.
    Car->RB()->SetPosition(Position() + Vector3::Up * 20);
    RunSeconds(0.6);
    EXPECT_GT(Car->GetTransform().Forward().y, 0.2f);
}

TEST_F(MotorcycleTest, WithoutADriverInReverseItStopsTurningInTheAir) {
    Hold({Key::Down});
    RunSeconds(2);
    ASSERT_EQ(Car->CurrentGear(), -1);
    Car->RB()->SetPosition(Position() + Vector3::Up * 60);
    // Gives it a spin to lose, at a height that keeps it airborne for the 2.2 s that follow.
    Hold({Key::Down, Key::Right, Key::Q});
    RunSeconds(0.2);
    Car->SetCarControl(nullptr);
    RunSeconds(2);
    const Vector3 spin = Car->GetTransform().InverseTransformDirection(Car->RB()->AngularVelocity());
    // Only pitch and yaw, x and y in its own axes, have to die down; roll is not checked.
    EXPECT_NEAR(Vector2(spin.x, spin.y).Length(), 0, 0.1f);
}

TEST_F(MotorcycleTest, LosingAWheelIsACrash) {
    Bike().FrontWheel().Kill();
    RunFrames(2);
    EXPECT_TRUE(Bike().InCrash());
}

}  // namespace
