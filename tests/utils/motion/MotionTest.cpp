/*
 * Drives small motion components on real bodies in a running physics world and compares where the
 * bodies end up with values worked out by hand. Scenes are written as YAML text, spawned, and then
 * advanced by a number of frames or seconds before anything is read. Gravity starts at zero, so a
 * test that needs weight sets it itself. A default frame moves things as 0.02 s would, and many
 * expected numbers rest on that. The last test feeds settings outside their range and expects them
 * to be refused.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsTest.h"
#include "utils/motion/Attractor.h"
#include "utils/motion/Parenting.h"
#include "utils/motion/RigidbodyForceAdder.h"
#include "utils/motion/RigidbodyHelpers.h"
#include "utils/motion/Stickable.h"
#include "utils/motion/TrajectoryController.h"
#include "utils/motion/TransformMovers.h"

namespace {

using namespace engine;
using namespace helpful;
using test::IsNear;

// With no gravity, a change in a body's velocity comes from the component under test or from a
// contact, which is why expected velocities can be given per axis.
class MotionTest : public test::PhysicsTest {
protected:
    MotionTest() { Physics::SetGravity({}); }

    /// A body of 2 kg at the origin that faces along x, beside a Target 10 m along z.
    Ref<RigidBody> BodyWith(std::string_view component, bool kinematic = false) {
        // The text goes through fmt, so literal YAML braces are doubled. The component text lands
        // inside the same list as the RigidBody, so a caller can pass two components separated by
        // a comma. The quarter turn about y makes local z point along world x, which lets a test
        // tell local directions from world ones.
        const auto root = Spawn(fmt::format(R"(
            children:
              - {{name: Target, position: [0, 0, 10]}}
              - rotation: [0, 90, 0]
                components: [RigidBody: {{Mass: 2, AngularDrag: 0, IsKinematic: {}}}, {}]
        )",
                                            kinematic, component));
        return root->FindInChildren<RigidBody>();
    }

    // Sets the velocity directly instead of pushing, so the crate has its full speed from the
    // first step and, without gravity, keeps it until it touches something.
    static Ref<RigidBody> Thrown(Vector3 from, Vector3 velocity) {
        const auto body = Crate("Thrown", from);
        body->SetVelocity(velocity);
        return body;
    }
};

TEST_F(MotionTest, AForceAdderPushesAsItsSettingsSayUntilItsTimeIsUp) {
    // A force of 1 for 1 s on 2 kg gives 0.5 m/s for each unit of direction. The length of
    // _directionVector counts: [0, 2, 0] gives 1, and [9, 0, 0] would give 4.5 but is capped at 2.
    // Rounding [3, -4, 0] to one axis leaves the larger y as a unit, hence -0.5. A target point
    // counts only as a direction, so [0, 0, 10] still gives 0.5. The Target 10 m away with a
    // _maxDistanceToTarget of 5 gives double, 1.
    const std::pair<std::string_view, Vector3> velocities[] = {
        {"_directionVector: [0, 2, 0]", {0, 1, 0}},
        {"_directionVector: [0, 0, 1], _isLocal: true", {0.5f, 0, 0}},
        {"_directionVector: [3, -4, 0], _roundDirectionToOneAxis: true", {0, -0.5f, 0}},
        {"_directionVector: [1, 1, 1], _ignoreYVelocity: true, _rigidbodyConstraints: FreezePositionX", {0, 0, 0.5f}},
        {"_directionVector: [9, 0, 0], _maxVelocity: 2", {2, 0, 0}},
        {"_directionType: Transform, _directionTransform: .", {0.5f, 0, 0}},
        {"_directionType: TargetTransform, _directionTargetTransform: Target, _maxDistanceToTarget: 5", {0, 0, 1}},
        {"_directionType: TargetVector3, _directionTargetVector: [0, 0, 10]", {0, 0, 0.5f}},
    };
    for (const auto& [settings, velocity] : velocities) {
        const auto body = BodyWith(fmt::format(
            "RigidbodyForceAdder: {{_onStart: true, _rigidbody: ., _force: 1, _forceTime: 1, {}}}", settings));
        // Two seconds is twice the force time, so a force that failed to stop would leave about
        // double the expected velocity.
        RunSeconds(2);
        // The tolerance grows with the expected speed. At 0.02 s a step, one second is 50 steps
        // and a step too many or too few is 2%, so 7% forgives about three.
        EXPECT_TRUE(IsNear(body->Velocity(), velocity, 0.07f * velocity.Length())) << settings;
    }
}

TEST_F(MotionTest, DriversTurnBodiesAndMoveKinematicOnesAtASpeed) {
    const auto driver = [](std::string_view name, std::string_view settings) {
        // The shared settings give no end to the force, so these drivers run until stopped. The
        // caller's own settings are appended last.
        return fmt::format(
            "{}: {{_onStart: true, _rigidbody: ., _infinityForceTime: true, _directionVector: [0, 0, 1], {}}}", name,
            settings);
    };
    // The spin axis is the up vector crossed with the direction: y cross z is x. An acceleration
    // of 9 would reach 9 rad/s after a second, so the 3 found below shows the cap at work.
    const auto rolled = BodyWith(driver(
        "RigidbodyTorquer", "_upVector: [0, 1, 0], _force: 9, _forceMode: Acceleration, _maxAngularVelocity: 3"));
    // Up of -x crossed with z gives y, so the body turns about the vertical. Being kinematic, it
    // takes the force as a speed of 30 degrees per second: 90 at the start, 120 after one second.
    const auto turned =
        BodyWith(driver("RigidbodyTorquer", "_upVector: [-1, 0, 0], _force: 30, _forceMode: VelocityChange"), true);
    const auto moved = BodyWith(driver("RigidbodyForceAdder", "_force: 4, _forceMode: VelocityChange"), true);
    // The body faces along x, so the local point [0, 0, 1] lies 1 m along world x. A push along z
    // there gives a torque of x cross z, which is -y, and so a negative spin about y.
    const auto levered = BodyWith(
        driver("RigidbodyForceAdder", "_force: 0.1, _addForceAtPosition: true, _forceLocalVectorPosition: [0, 0, 1]"));
    RunSeconds(1);
    EXPECT_TRUE(IsNear(rolled->AngularVelocity(), {3, 0, 0}, 0.01f));
    EXPECT_NEAR(turned->Rotation().Euler().y, 120, 2);
    EXPECT_NEAR(moved->Position().z, 4, 0.2f);
    EXPECT_LT(levered->AngularVelocity().y, -0.01f);

    // A kinematic body has no momentum to carry it on, so it must stand still from here. A driver
    // still running would take it to 8 m in the next second.
    moved->Find<RigidbodyForceAdder>()->StopForce();
    RunSeconds(1);
    EXPECT_NEAR(moved->Position().z, 4, 0.2f);
}

TEST_F(MotionTest, ARestartedRampReachesTheFullForceAndARunEndsWithWhatItNeeds) {
    // The force climbs to 0.1 over one second and then has no end, so the run can end only by a
    // stop or by losing something it needs.
    const auto body =
        BodyWith(R"(RigidbodyForceAdder: {_onStart: true, _rigidbody: ., _force: 0.1, _forceMode: VelocityChange,
        _accelerationTime: 1, _infinityForceTime: true, _directionType: Transform, _directionTransform: Target})");
    const auto adder = body->Find<RigidbodyForceAdder>();
    RunSeconds(0.2);
    // Starting again during the climb must begin a new ramp. The value checked next must still be
    // below half, and 1.2 s after this call, past the acceleration time, it must be exactly the
    // full force.
    adder->StartForce();
    RunSeconds(0.2);
    EXPECT_LT(adder->Force().Value(), 0.05f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(adder->Force().Value(), 0.1f);

    // The adder takes its direction from this transform. Once it is gone the run must end, and
    // because nothing else acts on the body, its velocity must then stay exactly equal, not merely
    // close.
    Named("Target")->Destroy();
    RunFrames(2);
    const Vector3 coasting = body->Velocity();
    RunSeconds(0.5);
    EXPECT_EQ(body->Velocity(), coasting);

    adder->SetDirectionTransform(&body->GetTransform());
    adder->StartForce();
    // This destroys only the RigidBody component, so the adder lives on with a force running and
    // no body to push. Nothing is expected afterwards; the steps need only run to the end,
    // including the destruction of the adder itself.
    body->Destroy();
    RunFrames(5);
    adder->Destroy();
    RunSeconds(1);
}

TEST_F(MotionTest, BodyHelpersMoveClampAndRemember) {
    // The shuttle covers the metre from 1 to 2 in five frames, 0.2 m each. It then turns back, so
    // two frames later it is at 2 - 0.4 = 1.6.
    const auto shuttle =
        BodyWith("MoveRB: {StartPosition: [1, 0, 0], EndPosition: [2, 0, 0], UseRBMovePosition: true}", true);
    const auto spinner = BodyWith("RotateRB: {RotateVelocity: [100, 0, 0]}", true);
    const auto drifter = BodyWith("RigidbodyMover: {_rigidbody: ., _moveDirection: [0, 1, 0], _moveSpeed: 5}", true);
    const auto clamped = BodyWith(
        "RigidbodyVelocityClamper: {_rigidbody: ., _maxVelocity: 3}, RigidbodySleepThresholdSetter: {_sleepThreshold: "
        "0.5}");
    clamped->SetVelocity({0, 0, -6});
    // Five frames here and two below make seven, or 0.14 s. That gives the spinner 100 * 0.14 = 14
    // degrees and the drifter 5 * 0.14 = 0.7 m.
    RunFrames(5);
    EXPECT_FLOAT_EQ(shuttle->Position().x, 2);
    RunFrames(2);
    EXPECT_NEAR(shuttle->Position().x, 1.6f, 1e-4f);
    EXPECT_TRUE(IsNear(spinner->Rotation().Euler(), {14, 90, 0}, 0.01f));
    EXPECT_NEAR(drifter->Position().y, 0.7f, 1e-4f);
    EXPECT_TRUE(IsNear(clamped->Velocity(), {0, 0, -3}, 1e-4f));
    EXPECT_EQ(clamped->SleepThreshold(), 0.5f);

    // Placed 50 m up, clear of the bodies around the origin, so that the thrown crate meets only
    // this wall.
    Block("Wall", {0, 50, 3}, Vector3::One);
    const auto thrown = Thrown({0, 50, 0}, {0, 0, 8});
    const auto cache = thrown->GetSceneObject().Add<RigidbodyCachedVelocities>();
    // Waits for the moment the collision has already slowed the crate. The cached velocity must
    // then still be the 8 from before the impact.
    ASSERT_TRUE(RunUntil([&] { return thrown->Velocity().z < 7.9f; }));
    EXPECT_FLOAT_EQ(cache->CachedVelocity().z, 8);
}

TEST_F(MotionTest, AnAttractorPullsByDistanceUntilABodyLeavesOrGoes) {
    // The trigger box is 50 m wide and so reaches from -25 to 25 along x, which takes in both
    // crates below.
    Spawn(R"(components: [BoxCollider: {Size: [50, 4, 4], IsTrigger: true}, TriggerEnterExitEvents,
        Attractor: {AttractOnTrigger: true, TriggerEnterExitEvents: ., RemoveIfExitTrigger: true, Force: 2, ConsiderRadius: true, Radius: 10}])");
    const auto near = Crate("Near", {5, 0, 0});
    const auto far = Crate("Far", {-20, 0, 0});
    RunFrames(11);
    // The near crate, 5 m away, gets half the speed of the far one, in line with 5 m being half
    // the radius of 10. The far crate at 20 m gets no more than twice the near one's, so beyond
    // the radius the pull no longer grows with distance.
    EXPECT_NEAR(near->Velocity().x, -0.2f, 0.01f);
    EXPECT_NEAR(far->Velocity().x, 0.4f, 0.01f);

    // One body vanishes while it is being pulled and the other is moved to -40, outside the box.
    // The attractor has to drop both: a further second of pull would change the far crate's speed
    // by much more than the 0.05 allowed.
    near->GetSceneObject().Destroy();
    far->SetPosition({-40, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(far->Velocity().x, 0.4f, 0.05f);
}

TEST_F(MotionTest, ATeleporterSendsABodyOnceAndBackOnlyWhenItComesAgain) {
    // Each update moment gets a scene of its own, so the same journey is made from the same start
    // every time.
    for (const char* moment : {"PerFrame", "PerPhysicsStep", "PerFrameLate", "EndOfFrame"}) {
        SCOPED_TRACE(moment);
        LoadScene(fmt::format(R"(
            - {{name: In, components: [BoxCollider: {{Size: [4, 4, 2], IsTrigger: true}}, TriggerEnterExitEvents]}}
            - name: Out
              position: [100, 0, 0]
              rotation: [0, 180, 0]
              components: [BoxCollider: {{Size: [4, 4, 2], IsTrigger: true}}, TriggerEnterExitEvents]
            - components:
                - Teleporter:
                    _teleportOnUpdateType: {}
                    _teleports: [{{TriggerEnterExitEvents: In, TriggerCollider: In}}, {{TriggerEnterExitEvents: Out, TriggerCollider: Out}}]
        )",
                              moment),
                  moment);
        const auto body = Thrown({1, 0, -3}, {0, 0, 4});
        ASSERT_TRUE(RunUntil([&] { return body->Position().x > 50; }));
        // Drives the body on through the exit, 6 m in 1.5 s against a trigger 2 m deep. Arriving
        // inside the Out trigger must not count as entering it, or the body would be sent straight
        // back.
        body->SetVelocity({0, 0, -4});
        EXPECT_FALSE(RunUntil([&] { return body->Position().x < 50; }, 1.5));
        // The body entered 1 m to the +x side of In. Out is turned by 180 degrees, so the offset
        // is mirrored and the body comes out at 100 - 1 = 99, facing backwards.
        EXPECT_NEAR(body->Position().x, 99, 0.01f);
        EXPECT_TRUE(IsNear(body->GetTransform().Forward(), Vector3::Back, 0.01f));

        // Now the body has left the trigger and comes into it again, which does count and must
        // bring it back.
        body->SetVelocity({0, 0, 4});
        EXPECT_TRUE(RunUntil([&] { return body->Position().x < 50; }, 2));
    }
}

TEST_F(MotionTest, AStickableHoldsItsShareOfBodiesAndLetsGoAlsoOfBrokenJoints) {
    const auto glue = Spawn(R"(components: [RigidBody: {IsKinematic: true}, BoxCollider: {Size: [20, 1, 1]},
        Stickable: {_rigidbody: ., _maxConnectionsCount: 2, _breakForce: 500}])")
                          ->Find<Stickable>();
    // The starting heights set the order of arrival. At 3 m/s the crates need about 1, 1.5 and 2 m
    // to touch, so the first two take the two connections and the third finds none left.
    const Ref<RigidBody> bodies[] = {Thrown({-4, -2, 0}, {0, 3, 0}), Thrown({0, -2.5f, 0}, {0, 3, 0}),
                                     Thrown({4, -3, 0}, {0, 3, 0})};
    RunSeconds(1);
    // Gravity comes on only after the crates have arrived, so from here a crate stays up only if
    // it is held. The push of 5000 is ten times the break force and tears the first one off.
    Physics::SetGravity({0, -10, 0});
    bodies[0]->AddForce({0, -5000, 0});
    // A crate at rest may have fallen asleep, and the drop expected of it needs it awake.
    bodies[2]->WakeUp();
    RunSeconds(1);
    EXPECT_LT(bodies[0]->Position().y, -4);
    EXPECT_NEAR(bodies[1]->Position().y, -1, 0.1f);
    EXPECT_LT(bodies[2]->Position().y, -4);

    // Lets go of the middle crate and must leave room for new ones, although both connections had
    // been used and one of them ended by breaking. The next crate starts fast enough to rise the
    // last half metre against gravity.
    glue->Unstick();
    const auto next = Thrown({8, -1.5f, 0}, {0, 5, 0});
    RunSeconds(1);
    EXPECT_LT(bodies[1]->Position().y, -4);
    EXPECT_NEAR(next->Position().y, -1, 0.1f);
}

TEST_F(MotionTest, AFollowerKeepsItsLeashTurnsTheShortWayAndGoesWithItsTarget) {
    Spawn(R"(
        children:
          - {name: Target, position: [20, 7, 0], rotation: [0, 10, 0]}
          - name: Smooth
            position: [0, 7, 0]
            rotation: [0, 350, 0]
            components:
              - TransformFollower: {FollowTarget: Target, _isXFollow: true, _smoothFollow: true, _followSpeed: 12.5, _maxDistance: 5,
                                    _isKeepSameRotation: true, _isYFollowRot: true, _destroyOnMainTargetNull: true}
          - name: Lazy
            components:
              - TransformFollower: {FollowTarget: Target, _isYFollow: true, _offset: [1, 1, 1], _framesToPass: 2, _updateType: EndOfFrame}
              - LookAtTarget: {LookAtTargetType: Transform, TargetTransform: Target, LocalRotationOffset: [0, 90, 0]}
          - {name: Drifter, components: [TransformMover: {_moveDirection: [0, 0, 2], _moveSpeed: 5, _updateType: PerPhysicsStep}]}
    )");
    const auto smooth = On<Transform>("Smooth");
    RunFrames();
    // In one frame the smoothing covers 12.5 * 0.02 = a quarter of the way, which would put x at
    // 5. The leash allows no more than 5 m to the target at 20, so x is 15. The rotation has no
    // leash: from 350 to 10 the short way is 20 degrees, and a quarter of that gives 355.
    EXPECT_TRUE(IsNear(smooth->Position(), {15, 7, 0}, 1e-3f));
    EXPECT_NEAR(smooth->EulerAngles().y, 355, 0.01f);
    EXPECT_EQ(On<Transform>("Lazy")->Position(), Vector3::Zero);
    RunFrames(4);
    // Only y is followed, so the offset of [1, 1, 1] shows in y alone: 7 + 1 = 8. After the first
    // frame the object had not moved yet, because it lets frames pass between updates.
    EXPECT_EQ(On<Transform>("Lazy")->Position(), Vector3(0, 8, 0));
    // The target lies along +x, a yaw of 90, and the local offset adds another 90.
    EXPECT_NEAR(On<Transform>("Lazy")->EulerAngles().y, 180, 0.01f);
    // The direction's length multiplies the speed: 2 * 5 * 0.1 s = 1 m after five frames. The
    // tolerance is about one physics step, 0.2 m, since this mover runs on steps and not on
    // frames.
    EXPECT_NEAR(On<Transform>("Drifter")->Position().z, 1, 0.21f);

    Named("Target")->Destroy();
    RunFrames(3);
    EXPECT_FALSE(smooth);
}

TEST_F(MotionTest, AMagnetFliesOnlyToWhatCarriesItsTags) {
    WriteContent("test/tag.yaml", "type: Tag");
    const Ref<SceneObject> coin = Spawn(R"(components: [SphereCollider: {Radius: 6, IsTrigger: true},
        TriggerMagnetObject: {_magnetToTags: [test/tag], _triggerCollider: ., _magnetTranform: ., _speed: 8, _delay: 0.3,
                              _distanceToInvoke: 0.3, _event: [{call: SceneObject.SetActive, args: [false]}]}])");
    // Stands inside the trigger's radius of 6 but carries no tag, so the coin must stay exactly
    // where it is.
    Crate("Stranger", {-3, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(coin->GetTransform().Position(), Vector3::Zero);

    Spawn("{position: [5, 0, 0], components: [RigidBody, BoxCollider, TagsComponent: [test/tag]]}");
    // The event that fires within 0.3 m switches the coin off, which serves as the sign of
    // arrival. The delay of 0.3 s and 5 m at speed 8 come to roughly 0.9 s, well inside the limit.
    ASSERT_TRUE(RunUntil([&] { return !coin->IsActive(); }, 2));
    EXPECT_TRUE(IsNear(coin->GetTransform().Position(), {5, 0, 0}, 0.3f));
}

TEST_F(MotionTest, LinesFollowTransformsAndArcsEndAtTheFirstHit) {
    const auto rope = Spawn(R"({components: [LineRenderer, LineRendererTransormsFollower: {_transforms: [A, B]}],
        children: [{name: A, position: [1, 0, 0]}, {name: B}]})")
                          ->Find<LineRenderer>();
    // Lets the follower read both places before A is destroyed. Afterwards A's point must keep its
    // last position while B's goes on following.
    RunFrames(2);
    Named("A")->Destroy();
    On<Transform>("B")->SetPosition({0, 2, 0});
    RunFrames(4);
    EXPECT_EQ(rope->Points, (std::vector<Vector3>{{1, 0, 0}, {0, 2, 0}}));

    // Builds a new controller each time and gives it one frame to draw, so it can be tried both
    // without and with gravity.
    const auto launch = [&] {
        const auto arc = Spawn(R"(components: [LineRenderer,
            TrajectoryController: {line: ., resolution: 4, linecastResolution: 20, velocity: [10, 10], canHit: all}])");
        RunFrames();
        return arc->Find<TrajectoryController>();
    };
    EXPECT_TRUE(launch()->line->Points.empty()) << "there is no gravity";
    Physics::SetGravity({0, -10, 0});
    const auto arc = launch();
    // Thrown at 10 across and 10 up against a gravity of 10, the arc lasts 2 s and spans 20 m.
    // With a resolution of 4, point 2 is the middle, at 1 s: x = 10 and y = 10 - 5 = 5.
    EXPECT_TRUE(IsNear(arc->line->Points.at(2), {10, 5, 0}, 1e-3f));

    // The wall is 1 m thick around 15.5, so its near face is at x = 15. The arc gets there after
    // 1.5 s at a height of 15 - 11.25 = 3.75.
    Block("Wall", {15.5f, 0, 0}, {1, 20, 1});
    // Even with a resolution of zero the line must keep a start and an end, so point 1 is the
    // place of the hit.
    arc->resolution = 0;
    RunFrames();
    EXPECT_TRUE(IsNear(arc->line->Points.at(1), {15, 3.75f, 0}, 0.05f));
    // The arc peaks at 5 m, so a limit of 6 lies above all of it and no line may be left.
    arc->yLimit = 6;
    RunFrames();
    EXPECT_TRUE(arc->line->Points.empty());
}

TEST_F(MotionTest, ParentsAreCentredAndLeftWithoutMovingTheChildren) {
    const auto parent =
        Spawn(R"({position: [0, 5, 0], components: [CenterParent], children: [{name: A}, {name: B, position: [2, 0, 0]},
        {name: Free, position: [9, 0, 0], components: [Unparenter: {_unparentOnAwake: true}]}]})");
    parent->Find<CenterParent>()->CenterParentToTarget();
    // Free left the parent on waking, so only A at 0 and B at 2 count and the centre is x = 1. B
    // must keep its world position although its parent moved under it. Free has no parent, so its
    // local position equals its world position, 5 m up.
    EXPECT_EQ(parent->GetTransform().Position(), Vector3(1, 5, 0));
    EXPECT_EQ(On<Transform>("B")->Position(), Vector3(2, 5, 0));
    EXPECT_EQ(On<Transform>("Free")->LocalPosition(), Vector3(9, 5, 0));
}

TEST_F(MotionTest, ADragPansTheCameraTheOtherWay) {
    const auto rig = Spawn(R"({rotation: [45, 90, 0], components: [Camera],
        children: [{components: [MouseMoveCameraXZ: {_cameraTransform: .., _camera: .., _moveSpeed: 1280}]}]})");
    // The first position only puts the finger down; the 10 pixels to the second are the drag. With
    // a yaw of 90 the camera's right is -z, so a drag to the right moves it along +z, and its
    // downward tilt must not change the height.
    for (const float x : {600.f, 610.f}) {
        Service<Input>().Feed().SetFinger(0, {x, 300});
        RunFrames();
    }
    EXPECT_TRUE(IsNear(rig->GetTransform().Position(), {0, 0, 10}, 0.01f));
}

TEST_F(MotionTest, ANumberThatAMoverCannotUseIsRefusedWithItsLine) {
    // Each case pairs a component with the message it must cause, naming the field, the offending
    // number and the range. Vectors are checked by component, so a single large entry is enough.
    const Refusal cases[] = {
        // Backwards, a shuttle would leave both its ends behind.
        {"components: [MoveRB: {Speed: -1.5}]", "Speed: -1.5 is not within 0 to 1000"},
        {"components: [RigidbodyVelocityClamper: {_maxVelocity: -1}]", "_maxVelocity: -1 is not within 0 to 1000"},
        {"components: [TransformMover: {_moveDirection: [0, 0, 1e6]}]",
         "_moveDirection: 1000000 is not within -1000 to 1000"},
        {"components: [RigidbodyForceAdder: {_directionTargetVector: [1e6, 0, 0]}]",
         "_directionTargetVector: 1000000 is not within -100000 to 100000"},
        {"components: [TransformFollower: {_maxDistance: -2}]", "_maxDistance: -2 is not within 0 to 10000"},
    };
    ExpectRefused(cases);
}

}  // namespace
