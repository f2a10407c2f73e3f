/*
 * Damages, breaks and restores the parts of a car: plain health, glass, wheels, hinged panels and
 * lamps. Small tests spawn one component from scene text and call SetDamage, Kill and
 * RestoreObject on it, while others need a whole car, whose parts they reach by name or through
 * its controller. Health, callbacks and glass are checked straight after the call; whatever falls,
 * blinks or fades needs time to run before the check.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/effects/CarLighting.h"

namespace Rudvane {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::Pair;

/// The least that loose parts need of a damage controller.
class Undentable : public Component, public IVehicleDamage {
    void OnCollision(const Collision&, bool) override {}
    void RestoreCar() override {}
};
// Makes the class known by name, so that the scene text of the door test can list it among the
// car's components.
ENGINE_REGISTER(Undentable);

class PartsTest : public test::VehicleTest {
protected:
    // The lamp must already have an emission override, as value() throws on an empty one.
    static float Glow(std::string_view lamp) { return On<Renderer>(lamp)->EmissionOverride.value().r; }
};

// The listener reads HealthPercent during the call, so each pair shows what was stored by then.
// Restoring a whole part reports nothing. The 30 is cut to MaxDamage, 20, which leaves 0.8; the -5
// counts as 0 and does not heal; Kill takes the remaining 80. A second Kill and further damage to
// a dead part are silent, and the last restore gives back 100.
TEST_F(PartsTest, HealthIsStoredBeforeAnyoneHearsOfIt) {
    const auto part = Spawn("components: [DamageableObject: {MaxDamage: 20}]")->Find<DamageableObject>();
    std::vector<std::pair<float, float>> changes;
    int deaths = 0;
    part->OnChangeHealthAction.Add({part, [&](float change) { changes.emplace_back(change, part->HealthPercent()); }});
    part->OnDeathAction.Add({part, [&] { ++deaths; }});

    part->RestoreObject();
    part->SetDamage(30);
    part->SetDamage(-5);
    part->Kill();
    part->Kill();
    part->SetDamage(1);
    part->RestoreObject();
    EXPECT_THAT(changes, ElementsAre(Pair(-20, 0.8f), Pair(0, 0.8f), Pair(-80, 0), Pair(100, 1)));
    EXPECT_EQ(deaths, 1);
}

// The position is away from zero, so a restore that wrote back a start position it had never
// recorded would show.
TEST_F(PartsTest, APartThatWasNeverActiveIsNeitherMovedNorRestored) {
    const auto part = Spawn("{active: false, position: [1, 2, 3], components: [MoveableDO]}")->Find<MoveableDO>();
    part->MoveObject({1, 0, 0});
    part->RestoreObject();
    EXPECT_EQ(part->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(part->Health, 100);
}

TEST_F(PartsTest, GlassKeepsPaintThatWasAppliedAfterItsCreation) {
    const auto glass = Spawn(R"(
        components:
          - MeshRenderer: models/vehicles/hatchback#Body
          - GlassDO: {GlassMaterialIndex: 1, BrokenGlassMaterial: {Color: "#000000"}}
    )")
                           ->Find<GlassDO>();
    const auto renderer = glass->Find<Renderer>();
    const auto paint = Content::Create<Material>(glass);
    const auto tint = Content::Create<Material>(glass);
    // Replaces the list after the glass was created, so breaking must swap slot 1 of the present
    // materials and remember tint, not whatever stood there at the start.
    renderer->SetMaterials({paint, tint});

    glass->Kill();
    EXPECT_THAT(renderer->Materials(), ElementsAre(paint, glass->BrokenGlassMaterial));
    glass->RestoreObject();
    // The second call meets glass that is already whole and must leave both materials alone.
    glass->RestoreObject();
    EXPECT_THAT(renderer->Materials(), ElementsAre(paint, tint));
}

TEST_F(PartsTest, ADeadWheelFallsOffAndARestoredOneCarriesAgain) {
    SpawnCar();
    Wheel& wheel = *Car->Wheels[0];
    wheel.SetDamage(50);
    // The wheel's model stands turned by 180 degrees, so its lean is read as the difference from
    // that: 50 damage gives 2.5 degrees.
    EXPECT_NEAR(DeltaAngle(180, wheel.WheelView->Child(0).LocalEulerAngles().y), 2.5f, 0.01f);
    wheel.Kill();
    RunSeconds(0.3);
    EXPECT_FALSE(wheel.IsGrounded());
    // Once off, the wheel's view has no parent and moves by a body of its own, which takes over
    // the mass of the wheel collider.
    EXPECT_FALSE(wheel.WheelView->Parent());
    EXPECT_EQ(wheel.WheelView->Find<RigidBody>()->Mass(), wheel.WheelCollider()->Mass);

    wheel.RestoreObject();
    RunSeconds(1.5);
    EXPECT_TRUE(wheel.IsGrounded());
    EXPECT_FALSE(wheel.WheelView->Find<RigidBody>());
    // The ground is at height 0, so a wheel that carries again has its middle one radius above it.
    EXPECT_NEAR(wheel.WheelView->Position().y, wheel.Radius(), 0.02f);
}

TEST_F(PartsTest, ADoorComesLooseBreaksItsGlassAndIsTornOffBySpeed) {
    SpawnCar(R"(
        template: test/driven_car
        components: [Undentable]
        children:
          - name: Door
            position: [1, 0.9, 0]
            components:
              - BoxCollider: {Size: 0.2}
              - DetachableObject:
                  Mass: 10
                  LooseForce: 10
                  BreakForce: 100000
                  Joints: [{hingeAxis: [0, 1, 0], UseDetachSpeed: true, maxDetachSpeed: 15, DetachTime: 1}]
            children: [{name: DoorGlass, components: [GlassDO]}]
    )");
    const auto door = On<DetachableObject>("Door");
    const float mass = Car->RB()->Mass();
    // Force adds up over hits: 4 + 4 = 8 stays below the LooseForce of 10, and 3 more make 11.
    door->SetDamageForce(4);
    door->SetDamageForce(4);
    EXPECT_FALSE(door->IsLoose());
    door->SetDamageForce(3);
    // A loose door is a body of its own, so its 10 kg leave the car's mass and are not counted
    // twice.
    EXPECT_EQ(Car->RB()->Mass(), mass - 10);

    AccelerateTo(15);
    // The hinge gives way once the speed has lasted for DetachTime, 1 s: after 0.8 s it still
    // holds, and 0.4 s later it is past due.
    RunSeconds(0.8);
    EXPECT_TRUE(On<GlassDO>("DoorGlass")->IsDead());
    EXPECT_TRUE(door->Hinge());
    RunSeconds(0.4);
    EXPECT_TRUE(door->IsDetached());

    door->RestoreObject();
    RunFrames(5);
    EXPECT_FALSE(door->Find<RigidBody>());
    EXPECT_EQ(door->GetTransform().Parent(), &Car->GetTransform());
    // Compared exactly: the door returns to its stored place, and not merely to where the hinge
    // last held it.
    EXPECT_EQ(door->GetTransform().LocalPosition(), Vector3(1, 0.9f, 0));
}

// Torn off past the edge of the land, the panels and wheels of each car fall into nothing. Each must be put away once
// it has fallen out of the level, and not fall on for minutes until it reaches the world's edge.
TEST_F(PartsTest, APartThatFallsOutOfTheLevelIsPutAwayUntilTheCarIsRestored) {
    constexpr float Height = 5;  // m above the plain, past its edge
    // As fast as the car flew off, and what a fall out of the level adds before the part is put away.
    constexpr float Fastest = 60;
    for (const char* car : {"coupe", "hatchback", "muscle", "offroader", "pickup", "sports", "supercar", "van"}) {
        for (const double fps : {30.0, 90.0}) {
            SCOPED_TRACE(fmt::format("{} at {} fps", car, fps));
            const Ref<SceneObject> object = Spawn(fmt::format("template: vehicles/cars/{}", car));
            // Turned by 90 degrees about the vertical the car faces +x, the direction in which it
            // is then sent off.
            object->GetTransform().SetPose({2010, Height, 0}, Quaternion::AngleAxis(90, Vector3::Up));
            const Ref<CarController> controller = object->Find<CarController>();
            controller->RB()->SetVelocity({30, 0, 0});
            // Collected while the panels still hang on the car, as a search through its children
            // would miss those that have come off.
            const std::vector<Ref<DetachableObject>> panels = object->FindAllInChildren<DetachableObject>();
            ASSERT_FALSE(panels.empty());
            RunFrames(1, 1 / fps);
            // The airstream tears the panels off.
            for (const Ref<DetachableObject>& panel : panels) panel->SetAsLoose();
            std::vector<Ref<SceneObject>> parts;
            for (const Ref<Wheel>& wheel : controller->Wheels) {
                wheel->Kill();
                parts.push_back(&wheel->WheelView->GetSceneObject());
            }
            for (const Ref<DetachableObject>& panel : panels) parts.push_back(&panel->GetSceneObject());

            float speed = 0;
            float lowest = Infinity;
            for (double time = 0; time < 15; time += 1 / fps) {
                RunFrames(1, 1 / fps);
                for (const Ref<SceneObject>& part : parts) {
                    // A part that was put away is inactive, so from then on it no longer adds to
                    // the greatest speed or depth.
                    if (!part->IsActive()) continue;
                    if (const Ref<RigidBody> body = part->Find<RigidBody>())
                        speed = std::max(speed, body->Velocity().Length());
                    lowest = std::min(lowest, part->GetTransform().Position().y);
                }
            }
            EXPECT_TRUE(std::ranges::all_of(panels, [](const auto& panel) { return panel->IsDetached(); }));
            // Falling 80 m at 9.81 m/s² adds about 40 m/s, which with the 30 m/s forward makes
            // about 50, below the limit. A part left to fall freely for all 15 s would drop some
            // 1100 m and fail both checks.
            EXPECT_LT(speed, Fastest);
            EXPECT_GT(lowest, Height - 80);

            controller->RestoreVehicle();
            RunSeconds(2, 1 / fps);
            for (const Ref<SceneObject>& part : parts) {
                EXPECT_TRUE(part->IsActive()) << part->GetTransform().ObjectName();
                // Being active is not enough: a part must also hang below its own car again, at
                // whatever depth.
                EXPECT_EQ(&part->GetTransform().Root(), &object->GetTransform()) << part->GetTransform().ObjectName();
            }
            // The next pass starts a car at the same place, so this one has to be gone first.
            object->Destroy();
            RunFrames();
        }
    }
}

TEST_F(PartsTest, LampsFollowBrakeGearAndSignals) {
    SpawnCar();
    AccelerateTo(8);
    EXPECT_EQ(Glow("BrakeLampLeft"), 0);
    Hold({Key::Down});
    RunSeconds(0.3);
    EXPECT_EQ(Glow("BrakeLampLeft"), 1);
    // The same key stays down: it brakes while the car rolls forward, and once the car has stopped
    // it drives backwards, so the brake lamp gives way to the reverse lamps.
    RunSeconds(2);
    EXPECT_EQ(Glow("ReverseLamps"), 1);
    EXPECT_EQ(Glow("BrakeLampLeft"), 0);

    const auto signals = [] {
        return std::pair(On<LightObject>("TurnLampsLeft")->LightIsOn(), On<LightObject>("TurnLampsRight")->LightIsOn());
    };
    Tap(Key::Z);
    EXPECT_THAT(signals(), Pair(true, false));
    // Choosing the other side replaces the first signal; both together come from H alone.
    Tap(Key::X);
    EXPECT_THAT(signals(), Pair(false, true));
    Tap(Key::H);
    EXPECT_THAT(signals(), Pair(true, true));
    // Here the lamps are in the dark part of their blinking with the hazards still on; the next H
    // is what ends them.
    RunSeconds(0.6);
    EXPECT_THAT(signals(), Pair(false, false));
    Tap(Key::H);
    RunSeconds(0.5);
    EXPECT_THAT(signals(), Pair(false, false));
}

TEST_F(PartsTest, ALampThatBreaksWhileLitGoesDarkAndIsLitAgainWhenRestored) {
    // A soft lamp is still brightening two frames after being switched on, so Kill must also stop
    // that fade, or it would light the broken lamp during the half second that follows.
    for (const bool soft : {true, false}) {
        SCOPED_TRACE(soft ? "soft" : "hard");
        const auto lamp = Spawn(fmt::format(R"(
            components:
              - MeshRenderer: primitives#cube
              - LightObject:
                  IsSoftSwitch: {}
                  LightGO: Beam
                  OnLightMaterial: {{Emission: "#ffffff"}}
                  BrokenGlassMaterial: {{Color: "#000000"}}
            children: [{{name: Beam, components: [Light]}}]
        )",
                                            soft))
                              ->Find<LightObject>();
        const Renderer& renderer = *lamp->Find<Renderer>();
        const SceneObject& beam = lamp->GetTransform().Child(0).GetSceneObject();
        RunFrames();
        EXPECT_FALSE(beam.IsActive()) << "its first state is applied without any lighting above it";

        lamp->Switch(true, false);
        RunFrames(2);
        lamp->Kill();
        RunSeconds(0.5);
        EXPECT_FALSE(beam.IsActive());
        // Dark may mean a black override or none, so a missing one is read as black here. After
        // the restore a missing one is read as white, since the material's own white emission then
        // shows.
        EXPECT_EQ(renderer.EmissionOverride.value_or(Color::Black), Color::Black);

        // No Switch follows: the lamp must remember that it was on, and be lit at once, without a
        // frame in between, even when it switches softly.
        lamp->RestoreObject();
        EXPECT_TRUE(beam.IsActive());
        EXPECT_EQ(renderer.SharedMaterial(), lamp->OnLightMaterial);
        EXPECT_GT(renderer.EmissionOverride.value_or(Color::White).r, 0.9f);
    }
}

}  // namespace
}  // namespace Rudvane
