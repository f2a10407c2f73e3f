/*
 * Runs hinges, breakable joints, a towed trailer and ragdolls in a simulated scene and checks
 * where the bodies end up. The tests set up bodies and joints, let simulated time pass and compare
 * positions, angles and speeds within tolerances that mostly follow from simple geometry or
 * weights. Several go on from the state their first half has reached, so the order of steps within
 * them matters.
 */
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/SixAxisJoint.h"
#include "engine/physics/Water.h"
#include "support/PhysicsTest.h"

namespace test {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, AHingeSwingsToItsLimitAndFollowsItsSpring) {
    const auto flap = Crate("Flap", {0, 0, 1}, {1, 0.1f, 2});
    const auto hinge = flap->GetSceneObject().Add<HingeJoint>();
    // The anchor is in the flap's own space: its centre at z = 1, less 1, puts the pivot at the
    // world's origin.
    hinge->SetAnchor({0, 0, -1});
    hinge->UseLimits = true;
    hinge->MinAngle = -60;
    hinge->MaxAngle = 30;
    RunSeconds(2);
    EXPECT_NEAR(hinge->Angle(), 30, 1);
    // The centre swings at a radius of 1, so at 30 degrees it lies at y = -sin 30 = -0.5 and z =
    // cos 30 = 0.866.
    EXPECT_TRUE(IsNear(flap->Position(), {0, -0.5f, 0.866f}, 0.02f));

    // Without gravity the spring alone moves the flap, and its target of -40 lies within the
    // limits of -60 and 30.
    flap->SetUseGravity(false);
    hinge->UseSpring = true;
    hinge->Spring = 50;
    hinge->Damper = 10;
    hinge->TargetAngle = -40;
    RunSeconds(3);
    EXPECT_NEAR(hinge->Angle(), -40, 2);
}

TEST_F(JointTest, AFixedJointHoldsUntilItIsOverloaded) {
    const auto hook = Crate("Hook", {0, 0.5f, 0});
    hook->SetKinematic(true);
    const auto load = Crate("Load", {});
    load->SetMass(10);
    const auto recorder = Record(load);
    const auto joint = load->GetSceneObject().Add<FixedJoint>();
    joint->SetConnectedBody(hook);
    // A mass of 10 pulls with 98 N, under this limit; the 15 set later pulls with 147 N and breaks
    // the joint.
    joint->BreakForce = 120;
    RunSeconds(1);
    EXPECT_TRUE(IsNear(load->Position(), {}, 0.005f));
    EXPECT_TRUE(recorder->Calls.empty());

    load->SetMass(15);
    RunSeconds(1);
    EXPECT_FALSE(joint);
    EXPECT_EQ(recorder->Calls.at(0), "broke");
    EXPECT_LT(load->Position().y, -3);
}

TEST_F(JointTest, ACarTowsATrailerRoundABendUntilTheCarIsGone) {
    Floor();
    const auto car = Car({0, 0.05f, 0});
    const auto trailer = Car({0, 0.05f, -5.3f});
    const auto hitch = trailer->GetSceneObject().Add<SixAxisJoint>();
    hitch->SetConnectedBody(car);
    // The anchors start 0.3 m apart, at z = -5.3 + 2.6 = -2.7 and z = -2.4, so the joint has to
    // draw them together.
    hitch->SetAnchor({0, 0.5f, 2.6f});
    hitch->SetConnectedAnchor({0, 0.5f, -2.4f});
    // With the joint's x axis pointing up, the angular x limits bound the yaw between the two, and
    // the 15 degrees bound pitch and roll.
    hitch->SetAxis(Vector3::Up);
    hitch->XMotion = hitch->ZMotion = JointMotion::Locked;
    hitch->YMotion = hitch->AngularXMotion = hitch->AngularYMotion = hitch->AngularZMotion = JointMotion::Limited;
    hitch->LinearLimitSpring = 1e7f;
    hitch->LinearLimitDamper = 1e6f;
    hitch->LowAngularXLimit = -100;
    hitch->HighAngularXLimit = 100;
    hitch->AngularYLimit = hitch->AngularZLimit = 15;
    hitch->BreakForce = hitch->BreakTorque = 5e6f;
    // Without sideways grip the trailer's first two wheels follow the hitch instead of resisting
    // the turn.
    for (int i = 0; i < 2; ++i) trailer->FindAllInChildren<WheelCollider>()[i]->SidewaysFriction.Stiffness = 0;
    const auto wheels = car->FindAllInChildren<WheelCollider>();
    for (int i = 0; i < 4; ++i) {
        wheels[i]->SetMotorTorque(200);
        wheels[i]->SetSteerAngle(i < 2 ? 8 : 0);
    }
    RunSeconds(10);
    EXPECT_GT(trailer->Velocity().Length(), 6);
    EXPECT_TRUE(IsNear(trailer->GetTransform().TransformPoint({0, 0.5f, 2.6f}),
                       car->GetTransform().TransformPoint({0, 0.5f, -2.4f}), 0.03f));
    EXPECT_NEAR(SignedAngle(trailer->GetTransform().Forward(), car->GetTransform().Forward(), Vector3::Up), 20, 10);

    // A joint that loses its connected body must let the trailer roll on, not hold it in place.
    car->GetSceneObject().Destroy();
    RunSeconds(0.5);
    EXPECT_GT(trailer->Velocity().Length(), 5);
}

TEST_F(JointTest, ARagdollLeavesItsCarrierAtSpeedFollowsItsAnimationAndGoesLimp) {
    Floor();
    WriteContent("firm.yaml", "{type: RagdollConfig, Strength: 400, Damping: 30}");
    const auto carrier = Spawn(R"(
        position: [0, 8, 0]
        components: [{RigidBody: {UseGravity: false}}]
        children:
          - name: Hips
            children:
              - {name: Chest, position: [0, 0.3, 0]}
              - {name: Thigh, children: [{name: Shin, position: [0, -0.4, 0]}]}
          - name: Doll
            components:
              - Ragdoll:
                  Config: firm
                  Muscles:
                    - {Bone: Hips, Mass: 15, Radius: 0.15}
                    - {Bone: Chest, Mass: 15, Radius: 0.15}
                    - {Bone: Thigh, Tip: [0, -0.4, 0]}
                    - {Bone: Shin, Tip: [0, -0.4, 0]}
    )")
                             ->Find<RigidBody>();
    const auto ragdoll = On<Ragdoll>("Doll");
    const auto hips = On<Transform>("Hips");
    const auto shin = On<Transform>("Shin");
    carrier->SetVelocity({0, 0, 10});
    RunSeconds(1);
    carrier->SetVelocity({});
    hips->SetParent(nullptr);
    ragdoll->GetTransform().SetParent(nullptr);
    // The carrier has already been stopped, so the doll's speed has to come from how its bones
    // moved before: 10 m in the first second makes 20 m after two.
    ragdoll->SetMode(Ragdoll::Mode::Active);
    ASSERT_EQ(ragdoll->MuscleObjects().size(), 4u);

    shin->SetLocalEulerAngles({35, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(hips->Position().z, 20, 0.6f);
    EXPECT_LT(Angle(shin->LocalRotation(), Quaternion::FromEuler(35, 0, 0)), 4);

    // Without a config the muscles no longer hold the pose, and the doll has to collapse and come
    // to rest.
    ragdoll->Apply(nullptr);
    RunSeconds(8);
    EXPECT_LT(hips->Position().y, 0.3f);
    EXPECT_GT(shin->Position().y, 0);
    for (const auto& muscle : ragdoll->MuscleObjects()) EXPECT_TRUE(muscle->Find<RigidBody>()->IsResting());
}

// Dropped from a height, lying nearly flat, into water over a bed that lies nearer its surface than a figure is long, a
// limp ragdoll stops at the surface rather than at the bed, and floats there, half out of it; beside the water it lies
// on the ground.
TEST_F(JointTest, ARagdollThatFallsIntoWaterFloatsAtItsSurface) {
    Floor();
    constexpr float Surface = 0.9f;
    // The water reaches from y = 0 to 0.9 and from x = -10 to 10, so the doll at x = 30 falls on
    // dry ground.
    Spawn("{position: [0, 0.45, 0], components: [{Water: {Size: [20, 0.9, 20]}}]}");
    for (const float x : {0, 30}) {
        Spawn(fmt::format(R"(
            position: [{0}, 7, 0]
            rotation: [80, 0, 0]
            children:
              - name: Hips{0}
                children: [{{name: Chest{0}, position: [0, 0.3, 0]}}]
              - name: Doll{0}
                components:
                  - Ragdoll:
                      Muscles:
                        - {{Bone: Hips{0}, Mass: 15, Radius: 0.15}}
                        - {{Bone: Chest{0}, Mass: 15, Radius: 0.15}}
        )",
                          x));
        On<Ragdoll>(fmt::format("Doll{}", x))->SetMode(Ragdoll::Mode::Active);
    }
    const auto wet = On<Transform>("Hips0");
    const auto dry = On<Transform>("Hips30");
    float lowest = Infinity;
    for (int frame = 0; frame < 300; ++frame) {
        // The lowest point is tracked frame by frame, since the final height would not show a
        // plunge to the bed.
        RunFrames(1);
        lowest = std::min(lowest, wet->Position().y);
    }
    EXPECT_GT(lowest, Surface - 0.3f);
    EXPECT_NEAR(wet->Position().y, Surface, 0.1f);
    EXPECT_LT(dry->Position().y, 0.2f);
}

}  // namespace
}  // namespace test
