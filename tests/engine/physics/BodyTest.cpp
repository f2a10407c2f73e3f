/*
 * Tests rigid bodies, colliders and physics queries by building small scenes, running them for
 * frames or seconds, and comparing the outcome with hand-worked mechanics. A plain frame advances
 * the simulation by one step of 0.02 s; shorter frames are used to look between steps. Scenes are
 * spawned from text or through the fixture's helpers, and recorders attached to objects collect
 * the contact and trigger calls they receive. Tolerances mostly allow for a step's travel or for
 * the solver's small errors, whereas exact comparisons mark values that must be set rather than
 * approached.
 */
#include <gmock/gmock.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/simulation/CollisionMemory.h"
#include "engine/scene/LoadBudget.h"
#include "support/PhysicsTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class BodyTest : public PhysicsTest {
protected:
    // A crate without gravity keeps the velocity it is given, so the tests can work out where it
    // will be at a given time.
    static Ref<RigidBody> Floating(std::string name, Vector3 position) {
        const auto body = Crate(std::move(name), position);
        body->SetUseGravity(false);
        return body;
    }
};

TEST_F(BodyTest, EveryShapeComesToRestOnEveryGround) {
    // Centred at -0.5 and 1 high, the floor has its top at y = 0, level with the two sheets.
    Block("Floor", {0, -0.5f, 0}, {1000, 1, 20});
    Sheet({0, 0, 100}, 30, 1);
    Sheet({0, 0, 400}, 1, 400);
    std::vector<Ref<RigidBody>> bodies;
    for (const float z : {0.0f, 100.0f, 400.0f}) {
        float x = -9;
        for (const char* shape : {"BoxCollider", "SphereCollider", "{CapsuleCollider: {Direction: X}}",
                                  "{MeshCollider: {Mesh: 'primitives#cube'}}"}) {
            // x grows by 4 before each spawn, giving -5, -1, 3 and 7. The tilt makes each shape
            // land on an edge or off balance, and the angular drag stops the round ones from
            // rolling on. Doubled braces are literal braces to fmt.
            bodies.push_back(Spawn(fmt::format("{{position: [{}, 2, {}], rotation: [0, 20, 5], components: "
                                               "[{{RigidBody: {{AngularDrag: 2}}}}, {}]}}",
                                               x += 4, z, shape))
                                 ->Find<RigidBody>());
        }
    }
    RunSeconds(5);
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Exactly zero, not nearly: a body still jittering under the solver would fail. The index
        // tells the ground (i / 4) and the shape (i % 4).
        EXPECT_EQ(bodies[i]->Velocity(), Vector3::Zero) << i;
        // The shapes all rest with their centre 0.5 up; the capsule does so because it lies along
        // X.
        EXPECT_NEAR(bodies[i]->GetTransform().Position().y, 0.5f, 0.015f) << i;
    }
}

TEST_F(BodyTest, AStackSleepsAndFallsWhenItsFloorMoves) {
    const auto floor = Floor();
    Ref<RigidBody> top;
    // Centres go from 0.5 to 4.5, so the crates start touching, and the last one assigned is the
    // top.
    for (int level = 0; level < 5; ++level) top = Crate("Crate", {0, 0.5f + level, 0});
    RunSeconds(3);
    EXPECT_TRUE(top->IsResting());
    EXPECT_TRUE(IsNear(top->Position(), {0, 4.5f, 0}, 0.05f));

    // The stack is asleep by now, and taking its support away must wake it up to the top crate.
    // Half a second of free fall gives about 4.9 downwards, so -4 leaves some slack.
    floor->GetTransform().SetPosition({0, -100, 0});
    RunSeconds(0.5);
    EXPECT_LT(top->Velocity().y, -4);
}

TEST_F(BodyTest, ASlidingBodyIsNotKickedByEdgesOrSeams) {
    // Ten sheets laid end to end give a seam every 20 units. The body slides about 45 * 4 - 5.9 *
    // 16 / 2 = 133 units and so crosses several.
    for (int i = 0; i < 10; ++i) Sheet({0, 0, i * 20.0f}, 20, 1);
    for (const char* shape : {"BoxCollider", "{MeshCollider: {Mesh: 'primitives#cube'}}"}) {
        // The half height is 0.4 and the centre 0.41, so the body starts just above the ground;
        // the yaw of 25 makes a corner meet each seam first.
        const auto body = Spawn(fmt::format("{{position: [0.3, 0.41, 0], rotation: [0, 25, 0], scale: [1.8, 0.8, 4.2], "
                                            "components: [{{RigidBody: {{Mass: 1200}}}}, {}]}}",
                                            shape))
                              ->Find<RigidBody>();
        body->SetVelocity({0, 0, 45});
        float highest = 0;
        for (int step = 0; step < 200; ++step) {
            RunFrames();
            highest = std::max(highest, body->Velocity().y);
        }
        // An inner edge wrongly taken for a wall or a bump would show up as upward speed.
        EXPECT_LT(highest, 0.2f) << shape;
        // Friction of 0.6 over 200 steps, or 4 s, takes off 0.6 * 9.81 * 4 = 23.5, leaving about
        // 21.5. A larger loss would mean the body caught on something.
        EXPECT_NEAR(body->Velocity().z, 45 - 0.6f * 9.81f * 4, 1) << shape;
        // Clears the track, so the next shape does not start inside this one.
        body->GetSceneObject().SetActive(false);
    }
}

TEST_F(BodyTest, ContactsReachColliderAndBodyWithTheRightSigns) {
    const auto wall = Record(Block("Wall", {0, 0, 5}, {10, 10, 1}));
    // The collider sits on a child and the body on its parent; both have to hear of the same
    // contacts.
    const auto object = Spawn(R"(
        components: [{RigidBody: {Mass: 10, UseGravity: false}}]
        children: [{name: Nose, components: [BoxCollider]}]
    )");
    const auto body = object->Find<RigidBody>();
    const auto onBody = Record(body);
    const auto onCollider = Record(On<Collider>("Nose"));
    body->SetVelocity({0, 0, 6});
    // The gap between the faces is 4.5 - 0.5 = 4, which takes 0.67 s at speed 6. The rest of the
    // 0.9 s is spent in contact, where the stays are counted.
    RunSeconds(0.9);
    body->SetVelocity({0, 0, -6});
    RunSeconds(0.2);

    EXPECT_THAT(onBody->Calls, ElementsAre("enter Wall", "exit Wall"));
    EXPECT_EQ(onCollider->Calls, onBody->Calls);
    EXPECT_GT(onBody->Stays, 0);
    const Collision& own = onBody->Entered.at(0);
    // Seen from the moving body, the normal points from the wall towards it.
    EXPECT_TRUE(IsNear(own.Contacts()[0].Normal, Vector3::Back, 1e-3f));
    // One step covers 0.12, so the contact may be found that far from the wall's face at 4.5.
    EXPECT_NEAR(own.Contacts()[0].Point.z, 4.5f, 0.13f);
    // Relative velocity is the other's minus one's own, taken before the impact: 0 - 6 = -6.
    EXPECT_TRUE(IsNear(own.RelativeVelocity, {0, 0, -6}, 1e-3f));
    // Stopping mass 10 at speed 6 takes an impulse of 60, directed back at the body.
    EXPECT_TRUE(IsNear(own.Impulse, {0, 0, -60}, 1));
    // The wall has a collider but no rigid body.
    EXPECT_FALSE(own.OtherBody);

    // The wall hears of the same impact with the signs turned round.
    const Collision& other = wall->Entered.at(0);
    EXPECT_TRUE(IsNear(other.Contacts()[0].Normal, Vector3::Forward, 1e-3f));
    EXPECT_TRUE(IsNear(other.RelativeVelocity, {0, 0, 6}, 1e-3f));
    EXPECT_EQ(other.OtherBody, body);
}

TEST_F(BodyTest, AnImpactCaughtByTheGuardIsReportedOnce) {
    Block("Wall", {0, 0, 3}, {10, 10, 0.02f});
    const auto bullet = Floating("Bullet", {});
    const auto recorder = Record(bullet);
    // At speed 100 a step covers 2 units, a hundred times the wall's thickness, so testing
    // positions alone would miss it.
    bullet->SetVelocity({0, 0, 100});
    RunFrames(5);
    // An assertion, since the lines below read the first entry. The impact must not be reported a
    // second time by the ordinary contact of a later step.
    ASSERT_EQ(recorder->Entered.size(), 1u);
    EXPECT_TRUE(IsNear(recorder->Entered[0].RelativeVelocity, {0, 0, -100}, 1e-3f));
    // The full momentum is reported, not just what remained after the body was held at the wall.
    EXPECT_TRUE(IsNear(recorder->Entered[0].Impulse, {0, 0, -100}, 1));
}

TEST_F(BodyTest, TriggersFireOncePerPairAndNotForWhatVanishes) {
    const auto gate = Block("Gate", {0, 0, 3}, {4, 4, 1});
    gate->SetTrigger(true);
    const auto recorder = Record(gate);
    // Solid starts nearer than Ghost and touches the gate after 0.4 s, Ghost after 0.6 s, which
    // fixes the order of the calls.
    const auto solid = Floating("Solid", {-1, 0, 0});
    const auto ghost = Floating("Ghost", {1, 0, -1});
    ghost->Find<Collider>()->SetTrigger(true);
    // Overlaps the gate, but neither of the two has a body, so this pair must stay silent.
    Block("Static", {0, 1.5f, 3}, Vector3::One);
    solid->SetVelocity({0, 0, 5});
    ghost->SetVelocity({0, 0, 5});
    RunSeconds(0.7);
    // Resizing a collider inside the gate must not read as leaving and entering again.
    solid->Find<BoxCollider>()->SetSize({1, 0.9f, 1});
    // Destroyed while still inside: the list expected below holds no leave for it.
    ghost->GetSceneObject().Destroy();
    RunSeconds(1);
    EXPECT_THAT(recorder->Calls, ElementsAre("trigger Solid", "trigger Ghost", "leave Solid"));
}

// Bodies heaped on one spot would make a pair of each two of them, here twice what physics keeps: the pairs and the
// step's reports stay within it, each body still lands on the floor, and the log says so once.
TEST_F(BodyTest, AHeapOnOneSpotStaysWithinThePairsAndStillFindsTheFloor) {
    constexpr int Count = 400;
    // 400 bodies can form 400 * 399 / 2 = 79,800 pairs. If the limit is ever raised past that, the
    // build fails here instead of the test quietly no longer reaching it.
    static_assert(Count * (Count - 1) / 2 > LoadBudget::MostPairs);
    Floor();
    std::vector<Ref<RigidBody>> heap;
    for (int i = 0; i < Count; ++i) heap.push_back(Crate(fmt::format("Heaped{}", i), {0, 2, 0}));
    const simulation::Simulation& simulation = Service<PhysicsSystem>().Current();
    std::size_t mostPairs = 0, mostEvents = 0;
    for (int step = 0; step < 150; ++step) {
        RunFrames();
        // Both counts are sampled after each step, since the peak passes as the heap spreads.
        mostPairs = std::max(mostPairs, simulation.PairCount());
        mostEvents = std::max(mostEvents, simulation.Events().size());
    }
    EXPECT_LE(mostPairs, LoadBudget::MostPairs);
    EXPECT_LE(mostEvents, LoadBudget::MostPairs);
    // A crate at rest has its centre at 0.5; one whose floor contact was dropped for lack of room
    // would sink below 0.4.
    for (const auto& body : heap) ASSERT_GT(body->Position().y, 0.4f) << body->ObjectName();
    const auto entries = Log::Entries();
    EXPECT_EQ(
        std::count_if(entries.begin(), entries.end(),
                      [](const LogEntry& entry) { return entry.Text.find("pairs of colliders") != std::string::npos; }),
        1);
}

TEST_F(BodyTest, LayersIgnoredPairsAndTheDetectionSwitchLetBodiesThrough) {
    WriteContent("physics.yaml", "{type: PhysicsSettings, Ignore: {Debris: Default}}");
    const auto floor = Floor();
    const std::array crates{Crate("A", {0, 0.5f, 0}), Crate("B", {3, 0.5f, 0}), Crate("C", {6, 0.5f, 0}),
                            Crate("D", {9, 0.5f, 0})};
    // Lets the crates settle first, so the changes below have to act on contacts that already
    // exist.
    RunSeconds(1);
    // One way out for each of the first three crates: a layer the settings ignore, an ignored
    // pair, and detection switched off. D is left alone as the control.
    crates[0]->GetSceneObject().SetLayer(*Layers::Find("Debris"));
    Physics::IgnoreCollision(*floor, *crates[1]->Find<Collider>());
    crates[2]->SetDetectCollisions(false);
    RunSeconds(1);
    // A second of free fall covers about 4.9, taking a crate from 0.5 to about -4.4, well past -3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(crates[i]->Position().y < -3, i < 3) << i;
}

TEST_F(BodyTest, ForceModesConstraintsAndTheSpinCap) {
    // The speed gained for one unit of push on mass 4: a force acts through the 0.02 s step and is
    // divided by mass, an acceleration skips the mass, an impulse skips the time, and a velocity
    // change skips both.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.02f / 4},
                                                 {ForceMode::Acceleration, 0.02f},
                                                 {ForceMode::Impulse, 1.0f / 4},
                                                 {ForceMode::VelocityChange, 1}};
    for (const auto& [mode, gain] : gains) {
        // The gain also spaces the bodies out along x, at 5, 20, 250 and 1000, so they never meet.
        const auto body = Floating("Body", {gain * 1000, 0, 0});
        body->SetMass(4);
        body->SetAngularDrag(0);
        body->SetRotation(Quaternion::FromEuler(0, 90, 0));
        // Given in the body's own axes: after the yaw of 90 its z axis is the world's x, where the
        // speed is expected.
        body->AddRelativeForce({0, 0, 3}, mode);
        body->AddTorque({0, 1, 0}, mode);
        // The second frame shows that a push acts in one step only and is not applied again.
        RunFrames(2);
        const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
        EXPECT_TRUE(IsNear(body->Velocity(), {3 * gain, 0, 0}, 1e-5f)) << EnumName(mode);
        // A unit cube of mass m has inertia m / 6, so the modes that respect mass turn it six
        // times as fast as they move it per unit.
        EXPECT_TRUE(IsNear(body->AngularVelocity(), {0, byMass ? 6 * gain : gain, 0}, 1e-4f)) << EnumName(mode);
    }

    const auto held =
        Spawn("components: [{RigidBody: {Constraints: [FreezePositionY, FreezeRotationX]}}]")->Find<RigidBody>();
    held->SetVelocity({1, 1, 0});
    held->SetAngularVelocity({5, 50, 0});
    // The frozen axes lose their speed exactly, and the spin of 50 about y is cut to the cap of 7.
    RunFrames();
    EXPECT_EQ(held->Velocity(), Vector3(1, 0, 0));
    EXPECT_TRUE(IsNear(held->AngularVelocity(), {0, 7, 0}, 1e-4f));
}

TEST_F(BodyTest, AKinematicBodyCarriesAndPushes) {
    Floor();
    const auto sled = Crate("Sled", {0, 0.5f, 0}, {4, 1, 4});
    sled->SetKinematic(true);
    const auto rider = Crate("Rider", {0, 1.5f, 0});
    const auto ahead = Crate("Ahead", {0, 0.5f, 3});
    RunSeconds(1);
    for (int step = 0; step < 150; ++step) {
        // Moved through MovePosition, the sled has a speed of 0.02 per step in the eyes of its
        // contacts. That lets friction carry the rider instead of the sled sliding away beneath
        // it.
        sled->MovePosition(sled->Position() + Vector3(0, 0, 0.02f));
        RunFrames();
    }
    EXPECT_TRUE(IsNear(rider->Position(), {0, 1.5f, 3}, 0.15f));
    // 150 steps of 0.02 bring the sled's front face from 2 to 5, and the pushed crate's centre
    // stays half a unit ahead of it.
    EXPECT_TRUE(IsNear(ahead->Position(), {0, 0.5f, 5.5f}, 0.1f));
}

TEST_F(BodyTest, IsShownBetweenStepsAndTeleportedByItsTransform) {
    const auto body = Floating("Body", {});
    Transform& transform = body->GetTransform();
    body->SetVelocity({10, 0, 0});
    RunFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = transform.Position().x;
        // Frames of 0.007 s are shorter than a step, so some run no step at all. The shown
        // position must still advance evenly by 10 * 0.007 = 0.07.
        RunFrames(1, 0.007);
        EXPECT_NEAR(transform.Position().x - before, 0.07f, 1e-4f);
    }
    transform.SetPosition({0, 50, 0});
    // The ray is cast before another step runs, so the write has to reach the physics at once.
    EXPECT_EQ(Physics::Raycast({0, 60, 0}, Vector3::Down)->Collider->Body(), body);
    RunFrames();
    // A teleport keeps the velocity: one step later the body is 0.2 along x from its new place.
    EXPECT_TRUE(IsNear(body->Position(), {0.2f, 50, 0}, 1e-4f));
}

TEST_F(BodyTest, AWriteOfThePoseOnShowIsATeleportToo) {
    const auto body = Floating("Body", {});
    Transform& transform = body->GetTransform();
    body->SetVelocity({10, 0, 0});
    RunFrames(2);
    RunFrames(1, 0.007);
    const Vector3 shown = transform.Position();
    ASSERT_GT(body->Position().x, shown.x + 0.01f);  // the body is part of a step ahead of its transform

    // The value equals what the transform already holds, yet the body stands further on. Dropping
    // the write as no change would leave the body there.
    transform.SetPosition(shown);
    EXPECT_EQ(body->Position(), shown);
    RunFrames();
    EXPECT_NEAR(body->Position().x - shown.x, 0.2f, 1e-4f);

    // So is a write of what lies above it.
    const auto holder = Spawn("name: Holder");
    transform.SetParent(&holder->GetTransform());
    RunFrames(2);
    RunFrames(1, 0.007);
    const Vector3 below = transform.Position();
    ASSERT_GT(body->Position().x, below.x + 0.01f);
    // Again an unchanged value, this time on the parent: the body must return to its shown place
    // because an ancestor was written.
    holder->GetTransform().SetPosition(holder->GetTransform().Position());
    EXPECT_EQ(body->Position(), below);
}

TEST_F(BodyTest, APartGetsABodyOfItsOwnAndGivesItUpAgain) {
    const auto whole = Spawn(R"(
        components: [{RigidBody: {UseGravity: false}}, BoxCollider]
        children: [{name: Part, position: [4, 0, 0], components: [BoxCollider]}]
    )")
                           ->Find<RigidBody>();
    const auto part = On<Collider>("Part");
    // Two equal boxes at x = 0 and x = 4 balance at 2.
    EXPECT_EQ(whole->CenterOfMass(), Vector3(2, 0, 0));

    // The nearest body above a collider owns it, so this one takes the part's box and the whole
    // balances on its own box again.
    const auto loose = part->GetSceneObject().Add<RigidBody>();
    loose->SetUseGravity(false);
    whole->SetVelocity({0, 0, 10});
    RunSeconds(1);
    EXPECT_EQ(part->Body(), loose);
    EXPECT_EQ(whole->CenterOfMass(), Vector3::Zero);
    // With its own body the part stays behind in the world, although its parent object moves on by
    // 10.
    EXPECT_TRUE(IsNear(part->GetTransform().Position(), {4, 0, 0}, 1e-3f));
    EXPECT_NEAR(whole->Position().z, 10, 1e-3f);

    loose->Destroy();
    RunSeconds(1);
    EXPECT_EQ(part->Body(), whole);
    // The part rejoined 10 behind the whole. Carried along for another second, it gets from 0 to
    // 10 while the whole gets to 20.
    EXPECT_NEAR(part->WorldBounds().Center.z, 10, 0.5f);
}

TEST_F(BodyTest, RefusesWhatIsNotFinite) {
    Floor();
    const auto car = Car({0, 0.05f, 0});
    const auto wheel = car->FindInChildren<WheelCollider>();
    const Vector3 bad(0, std::nanf(""), 0);
    car->AddForce(bad);
    car->AddTorque({Infinity, 0, 0}, ForceMode::Impulse);
    car->AddForceAtPosition(Vector3::Up, bad);
    car->SetVelocity(bad);
    car->MovePosition(bad);
    car->SetCenterOfMass(bad);
    car->SetMass(0);
    car->Find<BoxCollider>()->SetSize(bad);
    wheel->SetMotorTorque(bad.y);
    // A plain field has no setter to refuse the value, so it is caught when a step uses it. Three
    // frames run with it, yet it adds just one error.
    wheel->ForwardFriction.Stiffness = bad.y;
    RunFrames(3);
    wheel->ForwardFriction.Stiffness = 1;
    RunSeconds(1);
    // One error for each of the ten bad values, from the force to the stiffness; none may be
    // silent or repeat.
    EXPECT_EQ(TakeErrors().size(), 10u);
    // None of the refused values left a trace: the car still stands where it was placed.
    EXPECT_TRUE(IsNear(car->Position(), {0, 0.05f, 0}, 0.02f));
    EXPECT_FALSE(Physics::Raycast(bad, Vector3::Down));

    Sheet({}, 1, 0);
    RunFrames();
    EXPECT_TRUE(TookError("degenerate mesh"));
}

TEST_F(BodyTest, RaysAndSweepsMeetEveryShape) {
    // The five shapes are placed so that their tops lie at y = 0, which lets the loop use the same
    // numbers for each.
    Block("Box", {0, -0.5f, 0}, Vector3::One);
    Spawn("{position: [10, -0.5, 0], components: [SphereCollider]}");
    Spawn("{position: [20, -2, 0], scale: [1, 2, 1], components: [CapsuleCollider]}");
    Spawn("{position: [30, -0.5, 0], components: [{MeshCollider: {Mesh: 'primitives#cube', Convex: true}}]}");
    // The negative scale mirrors the mesh and reverses its triangles' winding; the normal must
    // point up all the same.
    Spawn("{position: [40, -0.5, 0], scale: [-1, 1, 1], components: [{MeshCollider: {Mesh: 'primitives#cube'}}]}");
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
        SCOPED_TRACE(x);
        const Vector3 above(x, 5, 0);
        // The direction has length 3, but the distance comes back in world units: 5, not 5 / 3.
        const auto ray = Physics::Raycast(above, {0, -3, 0});
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->Distance, 5, 0.002f);
        EXPECT_TRUE(IsNear(ray->Point, {x, 0, 0}, 0.002f));
        EXPECT_TRUE(IsNear(ray->Normal, Vector3::Up, 0.002f));
        EXPECT_FALSE(Physics::Raycast(above, Vector3::Down, 4.9f));
        EXPECT_FALSE(Physics::Raycast(above, Vector3::Zero));
        // A ray that starts inside a shape does not hit that shape.
        EXPECT_FALSE(Physics::Raycast({x, -0.3f, 0}, Vector3::Down));

        // Each query shape reaches 1 below its centre at y = 5, so 4 remain to the top.
        for (const QueryShape& shape : {QueryShape::Sphere(above, 1), QueryShape::Box(above, Vector3::One),
                                        QueryShape::Capsule(above + Vector3::Left, above + Vector3::Right, 1)}) {
            EXPECT_NEAR(Physics::Sweep(shape, Vector3::Down).value().Distance, 4, 0.015f);
            EXPECT_FALSE(Physics::Overlaps(shape));
        }
        const QueryShape touching = QueryShape::Sphere({x, 0.5f, 0}, 1);
        // A sweep that starts in contact reports a hit at distance 0, even with no length to
        // travel.
        EXPECT_EQ(Physics::Sweep(touching, Vector3::Up, 0).value().Distance, 0);
        EXPECT_THAT(Physics::Overlap(touching), ElementsAre(ray->Collider));
        EXPECT_TRUE(IsNear(ray->Collider->ClosestPoint(above), {x, 0, 0}, 0.015f));
        // A point inside a solid is its own closest point. The mesh at x = 40 is not convex and so
        // is left out.
        if (x < 40) {
            EXPECT_EQ(ray->Collider->ClosestPoint({x, -0.3f, 0.1f}), Vector3(x, -0.3f, 0.1f));
        }
    }
}

TEST_F(BodyTest, ABufferKeepsTheNearestHitsThatPassTheFilter) {
    // Created out of order, so a result sorted by distance cannot come from the order of creation.
    for (const int z : {9, 3, 12, 6, 15}) Block(std::to_string(z), Vector3(0, 0, z), Vector3::One);
    On<Collider>("3")->SetTrigger(true);
    Named("6")->SetLayer(31);
    const auto names = [](QueryFilter filter) {
        std::array<RaycastHit, 3> hits;
        std::string text;
        const int count = Physics::Raycast({}, Vector3::Forward, 100, hits, filter);
        // Only the first count entries were filled by the query.
        for (int i = 0; i < count; ++i) text += hits[i].Collider->ObjectName() + " ";
        return text;
    };
    // Five blocks lie on the ray and the buffer holds three: the farthest are dropped, and the
    // trigger counts by default.
    EXPECT_EQ(names({}), "3 6 9 ");
    // The filter works before the buffer fills, so the trigger 3 and the block 6 on layer 31 take
    // no places from 12 and 15.
    EXPECT_EQ(names({~LayerMask::Only(31), QueryTriggers::Ignore}), "9 12 15 ");
    EXPECT_EQ(names({LayerMask::Only(31)}), "6 ");
}

TEST_F(BodyTest, AnOverlapTestWithATakerPassesOverWhatItDoesNotTake) {
    Block("Wall", {0, 0, 0}, Vector3::One);
    Floating("Crate", {3, 0, 0});
    Block("Sensor", {6, 0, 0}, Vector3::One);
    On<Collider>("Sensor")->SetTrigger(true);
    RunFrames();
    // Takes only colliders without a body, which rules out the crate but not the wall or the
    // sensor.
    const auto still = [](const Collider& collider) { return !collider.Body(); };
    const QueryFilter solids{LayerMask::All(), QueryTriggers::Ignore};
    // The sphere spans 0.3 to 2.7 and touches both the wall, ending at 0.5, and the crate,
    // beginning at 2.5. Refusing the crate must not end the search.
    EXPECT_TRUE(Physics::Overlaps(QueryShape::Sphere({1.5f, 0, 0}, 1.2f), solids, still)) << "the wall and the crate";
    EXPECT_FALSE(Physics::Overlaps(QueryShape::Sphere({3, 0, 0}, 0.8f), solids, still)) << "the crate alone";
    // The taker would accept the sensor, as it has no body; the filter has already left it out as
    // a trigger.
    EXPECT_FALSE(Physics::Overlaps(QueryShape::Sphere({6, 0, 0}, 0.8f), solids, still)) << "the filter still holds";
    // The sphere that found nothing above now finds the crate, so it was the taker that refused
    // it.
    EXPECT_TRUE(Physics::Overlaps(QueryShape::Sphere({3, 0, 0}, 0.8f), solids, [](const Collider&) { return true; }));
}

// When the collision library finds no memory the game ends as it does anywhere else, with its word and status 1: the
// library itself went on with a null pointer, and a segmentation fault.
TEST_F(BodyTest, MemoryThatRunsOutInTheCollisionLibraryEndsTheGameAsAnywhere) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator ends the process on its own";
#endif
    // The call runs in a child process, so the exit does not end the test run. 2^62 bytes is more
    // than an allocator can grant, which makes the failure certain.
    EXPECT_EXIT(static_cast<void>(simulation::AllocateForCollisions(std::size_t(1) << 62)), testing::ExitedWithCode(1),
                "error: out of memory in the physics; the game cannot go on");
}

}  // namespace
}  // namespace test
