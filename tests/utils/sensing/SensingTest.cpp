/*
 * Exercises the sensing components against a simulated physics scene: casts, collider filters,
 * enter and exit relays, object containers, sensor, laser, touch zone and start-up switches. A
 * test builds its scene from blocks, crates or inline records, moves bodies or settings, runs
 * frames so that physics and components catch up, and then compares the outcome. Where order
 * matters, listeners append marked names to one string, so a single comparison checks which events
 * came, in what order, and that no others came. Frames have to run between a change and its check,
 * because a body that has merely been moved has not yet been noticed by the triggers.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugDraw.h"
#include "support/PhysicsTest.h"
#include "utils/sensing/CollisionEnterExitEvents.h"
#include "utils/sensing/CollisionSwitches.h"
#include "utils/sensing/Laser.h"
#include "utils/sensing/RaycastObjectsContainer.h"
#include "utils/sensing/Sensor.h"
#include "utils/sensing/TouchableObject.h"
#include "utils/sensing/TriggerEnterExitEvents.h"
#include "utils/sensing/TriggerObjectsContainer.h"

namespace test {
namespace {

using namespace helpful;

// Holds the event log and the helpers that fill it; the log lives in the fixture, so handlers may
// write to it through the captured pointer.
class SensingTest : public PhysicsTest {
protected:
    /// Has the event write "<mark><name> " into `Heard`.
    template <class T>
    void Listen(WiredEvent<Ref<T>>& event, std::string mark) {
        // The subscription belongs to the application and not to an object of the scene, so it
        // keeps reporting after such an object is destroyed or switched off. A reference that is
        // null by the time of the event is logged as "gone".
        event.Add({Owner::Application(),
                   [=, this](Ref<T> what) { Heard += mark + (what ? what->ObjectName() : "gone") + " "; }});
    }
    // Empties the log as it is read, so the next comparison covers just the events that follow.
    std::string TakeHeard() { return std::exchange(Heard, ""); }

    // A kinematic body moves where Put places it and does not fall, which keeps it inside or
    // outside a trigger for as long as a test needs. It starts at x = 100, clear of the zones
    // around the origin.
    static Ref<RigidBody> Visitor(std::string name) {
        const auto body = Crate(std::move(name), {100, 0, 0});
        body->SetKinematic(true);
        return body;
    }
    // Callers compare events straight after this, so the frames that let physics see the new
    // position are run here.
    void Put(Ref<RigidBody> body, Vector3 position) {
        body->SetPosition(position);
        RunFrames(2);
    }

    /// A ray of 10 m along z from the origin of a new object.
    Raycaster Ahead() {
        Raycaster caster;
        caster.SetOriginTransform(&SceneObject::Create("Origin")->GetTransform());
        caster.SetDirectionVector(Vector3::Forward);
        caster.SetMaxDistance(10);
        caster.SetLayerMask(LayerMask::All());
        return caster;
    }

    // Marked names in the order the events arrived, each followed by a space.
    std::string Heard;
};

TEST_F(SensingTest, ARaycasterFollowsItsTemplateUntilItSetsASettingItself) {
    // The template asks for a sphere of radius 1 over 10 m, along z as seen from the origin's
    // transform.
    WriteContent("probe.yaml",
                 "{type: RaycasterInfo, CastType: SphereCast, Radius: 1, MaxDistance: 10, LayerMask: all,"
                 " OriginType: Transform, DirectionVector: [0, 0, 1], DirectionInOriginTransformSpace: true}");
    // The block spans x 4.5 to 5.5 and z 0.7 to 1.7, so a thin ray along the x axis misses it
    // while a sphere of radius 0.9 touches it.
    Block("Aside", {5, 0, 1.2f}, Vector3::One);
    // Eye is turned by 90 degrees, which makes its local z the world's x and points the cast
    // toward the block. The record's own _radius of 0.9 stands beside the template's 1.
    const auto original = Spawn(R"(
        components: [{ColliderRaycastObjectsContainer: {_raycaster: {_template: probe, OriginTransform: Eye, _radius: 0.9}}}]
        children: [{name: Eye, rotation: [0, 90, 0]}]
    )");
    const auto copy = Instantiate(original);
    Raycaster& caster = copy->Find<ColliderRaycastObjectsContainer>()->Raycaster();
    // The copy has to refer to its own Eye; a reference left on the original's child would fail
    // here.
    EXPECT_EQ(caster.OriginTransform(), copy->GetTransform().FindChild("Eye"));
    EXPECT_EQ(caster.Radius().Value(), 0.9f);
    EXPECT_EQ(caster.Cast(), 1);

    // With 2 m to travel the sphere reaches x = 2.9, short of the face at 4.5. The caster follows
    // at once because it has no distance of its own.
    caster._template->MaxDistance = 2;
    EXPECT_EQ(caster.Cast(), 0);
    // Writing through the value the caster hands out changes the template itself, unlike the
    // setters used below, which change the caster.
    caster.MaxDistance().SetValue(20);
    EXPECT_EQ(caster._template->MaxDistance.Value(), 20);
    // Without a radius the ray runs along z = 0 and passes the block, whose near side is at 0.7.
    caster.SetCastType(Raycaster::CastTypes::Raycast);
    EXPECT_EQ(caster.Cast(), 0);
    // A plain vector takes the place of Eye, and Eye's turn no longer applies: from (5, 0, -3) the
    // ray hits by going along the world's z.
    caster.SetOriginVector(Vector3(5, 0, -3));
    EXPECT_EQ(caster.Cast(), 1);

    // Copies the template's settings into the caster so that they outlive it: the distance stays
    // 20. The cast type, already set on the caster, is not overwritten by the template's
    // SphereCast.
    caster.ApplyTemplate();
    caster._template = nullptr;
    EXPECT_EQ(caster.MaxDistance().Value(), 20);
    EXPECT_EQ(caster.CastType(), Raycaster::CastTypes::Raycast);
}

TEST_F(SensingTest, ACastSettingOutsideItsRangeIsRefusedInARecordAsInATemplate) {
    // A random range is judged by its ends, so 0 to 1e6 is refused for its upper end before a
    // value is ever drawn. Settings under a template are checked just as those without one.
    const Refusal cases[] = {
        {"components: [ColliderRaycastObjectsContainer: {_raycaster: {MaxDistance: -5}}]",
         "MaxDistance: -5 is not within 0 to 10000"},
        {"components: [ColliderRaycastObjectsContainer: {_raycaster: {_template: probe, _radius: {random: [0, 1e6]}}}]",
         "_radius: 1000000 is not within 0 to 10000"},
        // The hits of a cast are kept in a buffer of this size.
        {"components: [ColliderRaycastObjectsContainer: {_raycaster: {RaycastHitsCache: 2000000000}}]",
         "RaycastHitsCache: 2000000000 is not within 0 to 100000"},
    };
    WriteContent("probe.yaml", "{type: RaycasterInfo, Radius: 1}");
    ExpectRefused(cases);

    // One bad component is enough to refuse the whole vector, and the template then does not load;
    // the error names the file, line and field.
    WriteContent("flat.yaml", "{type: RaycasterInfo, CastType: BoxCast, BoxCastHalfExtentsVector: [1, -1, 1]}");
    EXPECT_FALSE(Content::Load<RaycasterInfo>("flat"));
    EXPECT_THAT(
        TakeErrors(),
        testing::Contains(testing::StartsWith("flat.yaml:1: BoxCastHalfExtentsVector: -1 is not within 0 to 10000")));
}

TEST_F(SensingTest, EachKindOfCastHasItsOwnReach) {
    using enum Raycaster::CastTypes;
    const auto target = Block("Target", {0, 0, 5}, Vector3::One);
    // The gauge is there to lend its box to the caster. It is a trigger, and triggers are ignored
    // below, so it does not count as a hit although it lies in the path.
    const auto gauge = Block("Gauge", {0, 0, 3}, {4, 4, 4});
    gauge->SetTrigger(true);
    Raycaster caster = Ahead();
    caster.SetQueryTriggerInteraction(QueryTriggers::Ignore);
    caster.SetRadius(0.5f);
    caster.SetCapsuleCastPoint2Vector(Vector3(0, 0, 1));
    caster.SetBoxCastHalfExtentsType(Raycaster::BoxCastHalfExtentsTypes::BoxCollider);
    caster.SetBoxCastHalfExtentsBoxCollider(gauge);
    caster.SetBoxCastOrientationTransform(&gauge->GetTransform());
    // The target's near face is at 4.5. The ray travels the full 4.5; the sphere stops its radius
    // of 0.5 earlier, at 4; the capsule, whose second point is 1 m ahead, stops at 4.5 - 1 - 0.5 =
    // 3; the box reaches 1 m ahead of its centre and stops at 3.5.
    for (const auto& [kind, distance] :
         {std::pair{Raycast, 4.5f}, {SphereCast, 4}, {CapsuleCast, 3}, {BoxCast, 3.5f}}) {
        caster.SetCastType(kind);
        ASSERT_EQ(caster.Cast(), 1) << EnumName(kind);
        EXPECT_NEAR(caster.RaycastHits()[0].Distance, distance, 0.01f) << EnumName(kind);
    }

    // The cast now ends at the gauge's far face, z = 5. The target's face at 4.5 is still within
    // it.
    caster.SetCastInsideBoxColliderBounds(true);
    EXPECT_EQ(caster.Cast(), 1);
    // Moves the near face to 5.1, just beyond the gauge. The clone must have taken over the bounds
    // setting, since the plain distance of 10 would still reach the target.
    target->GetTransform().SetPosition({0, 0, 5.6f});
    EXPECT_EQ(caster.Clone().Cast(), 0);

    caster.SetCastType(RaycastsOnSphere);
    // In this mode the size of the hit buffer sets how many rays are sent out.
    caster.SetRaycastHitsCache(2000);
    for (const auto& [radius, reaches] : {std::pair{10.0f, false}, {11.0f, true}}) {
        caster.SetRadius(radius);
        // The result counts rays and not hits, so it is 2000 even when nothing is reached. A ray
        // that missed leaves an entry without a collider, which callers have to test for.
        EXPECT_EQ(caster.Cast(), 2000);
        // The near face is 5.1 away. Radius 10 falls short and 11 gets there, which fits rays as
        // long as half the radius: 5 and 5.5.
        EXPECT_EQ(std::ranges::any_of(caster.RaycastHits(), [](auto& hit) { return !!hit.Collider; }), reaches);
    }

    caster.SetCastType(Raycast);
    caster.StartDrawCast();
    RunFrames(3);
    EXPECT_GT(DebugDraw::LineCount(), 0);
    caster.StopDrawCast();
    // Lines already drawn need these frames to run out after drawing stops.
    RunFrames(2);
    EXPECT_EQ(DebugDraw::LineCount(), 0);
}

TEST_F(SensingTest, TheCheckerAcceptsAndRejectsByObjectBodyAndKinship) {
    WriteContent("red.yaml", "type: Tag");
    WriteContent("blue.yaml", "type: Tag");
    // With this flag a filter looks at the object that carries the collider's rigid body, here
    // Root, in place of the collider's own. That is why Part passes a filter that asks for Root.
    const std::string throughBody = ", CheckTargetColliderRigidbody: true";
    // The same switch for the ignore lists. Ignoring blue then refuses nothing, because Part is
    // judged by Root, which is tagged red.
    const std::string bodyToo = ", CheckIgnoreColliderRigidbody: true";
    // The filter, on the part or on its child, and which of the root's and the part's colliders pass.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"CheckTag: false", "Part", "Root Part "},
        {"CheckSceneObject: true, SceneObjectTarget: Root", "Part", "Root "},
        {"CheckSceneObject: true, SceneObjectTarget: Root" + throughBody, "Part", "Root Part "},
        {"CheckLayerMask: true, LayerMaskTarget: 31", "Part", "Part "},
        {"CheckTag: true, TagTarget: Player", "Part", "Root "},
        {"CheckTagAssets: true, TagAssetsTarget: [blue]", "Part", "Part "},
        {"CheckTagAssets: true" + throughBody, "Part", ""},
        {"CheckVariableSceneObject: true, VariableSceneObjectTarget: {}", "Part", "Part "},
        {"IgnoreTrigger: true", "Part", "Root "},
        {"CheckTagAssetsToIgnore: true, TagAssetsToIgnore: [blue]", "Part", "Root "},
        {"CheckTagAssetsToIgnore: true, TagAssetsToIgnore: [blue]" + bodyToo, "Part", "Root Part "},
        {"CheckSceneObjectsToIgnore: true, SceneObjectsToIgnore: [Part]", "Part", "Root "},
        {"CheckSceneObjectsToIgnore: true, SceneObjectsToIgnore: [Root, Part]" + bodyToo, "Part", ""},
        {"CheckParentsWithTagToIgnore: true, ParentWithTagsToIgnore: [red, blue]", "Root", "Part "},
        {"CheckChildrenWithTagToIgnore: true, ChildrenWithTagToIgnore: [red, blue]", "Part", "Root "},
    };
    // Root carries the body, the tag Player and the red tag asset; Part is a trigger on layer 31
    // with the blue one. They differ in each property a filter can ask for, so the names that pass
    // show which object was looked at. A tag asset check with an empty target list passes nothing.
    for (const auto& [filter, owner, expected] : cases) {
        const auto root = Spawn(fmt::format(R"(
            name: Root
            tag: Player
            components: [RigidBody, BoxCollider, {{TagsComponent: [red]}}, {{TriggerEnterExitEvents: {{_colliderChecker: {{{}}}}}}}]
            children: [{{name: Part, layer: 31, components: [{{BoxCollider: {{IsTrigger: true}}}}, {{TagsComponent: [blue]}}]}}]
        )",
                                            filter));
        Transform& part = root->GetTransform().Child(0);
        const ColliderChecker& checker = root->Find<TriggerEnterExitEvents>()->ColliderChecker();
        // The variable exists just for the filter that declares one; its target is set here
        // because Part does not exist until the record has been spawned.
        if (const auto variable = checker.VariableSceneObjectTarget()) variable->SetValue(&part.GetSceneObject());

        std::string passed;
        for (const auto& collider : root->FindAllInChildren<Collider>()) {
            // The kinship filters are judged from this transform. Seen from Root, Root is refused
            // as a tagged parent while Part, being below it, passes; seen from Part, Part is
            // refused as a tagged child while Root passes. The starting object therefore counts as
            // its own parent and child.
            const Transform* self = owner == "Part" ? &part : &root->GetTransform();
            if (checker.IsColliderPassed(*collider, self)) passed += collider->ObjectName() + " ";
        }
        EXPECT_EQ(passed, expected) << filter;
    }
}

TEST_F(SensingTest, ARelayTellsOfTheFirstAndTheLastAndForgetsWhatVanished) {
    const auto relay = Spawn(R"(
        components:
          - BoxCollider: {IsTrigger: true, Size: [6, 6, 6]}
          - TriggerEnterExitEvents:
              _colliderChecker: {CheckLayerMask: true, LayerMaskTarget: Default}
              _invokeOnlyOnFirstTargetEnter: true
              _invokeWhenAllTargetsExited: true
    )")
                           ->Find<TriggerEnterExitEvents>();
    // With both flags set, an entry is told when the count of targets leaves zero, and an exit
    // when it returns there.
    Listen(relay->OnTargetEnterEvent, "+");
    Listen(relay->OnTargetExitEvent, "-");
    const auto a = Visitor("A"), b = Visitor("B"), c = Visitor("C");
    const Vector3 inside, outside(100, 0, 0);
    Put(a, inside);
    // B enters while A is inside and A leaves while B is, so neither is told. What remains is A's
    // entry and B's exit.
    Put(b, inside);
    Put(a, outside);
    Put(b, outside);
    EXPECT_EQ(TakeHeard(), "+A -B ");

    // C comes in unseen and leaves seen, which must not take the count below nothing.
    c->GetSceneObject().SetLayer(5);
    // On layer 5 the filter rejects C, so its entry is not counted. Back on layer 0 its exit does
    // pass. Were the count to drop to -1, A's entry would bring it to 0 and "+A" would be missing.
    Put(c, inside);
    c->GetSceneObject().SetLayer(0);
    Put(c, outside);
    Put(a, inside);
    EXPECT_EQ(TakeHeard(), "-C +A ");

    // A vanishes while inside without a regular exit. "+B" shows that it no longer counts, since B
    // is taken for the first.
    a->GetSceneObject().Destroy();
    RunFrames();
    Put(b, inside);
    // Switching B off makes the relay forget it. It is moved outside before another frame runs, so
    // it does not enter again, and no "-B" is heard.
    b->GetSceneObject().SetActive(false);
    b->GetSceneObject().SetActive(true);
    Put(b, outside);
    Put(c, inside);
    // Restarting the relay clears its count while C stays inside; C is then found anew, which
    // gives the second "+C".
    relay->GetSceneObject().SetActive(false);
    relay->GetSceneObject().SetActive(true);
    RunFrames();
    Put(c, outside);
    EXPECT_EQ(TakeHeard(), "+B +C +C -C ");

    // B leaves while the relay's own trigger is off, so its exit never comes.
    Put(b, inside);
    relay->Find<Collider>()->SetEnabled(false);
    Put(b, outside);
    relay->Find<Collider>()->SetEnabled(true);
    // If B were still counted, C would be neither the first to enter nor the last to leave, and
    // both marks would be missing.
    Put(c, inside);
    Put(c, outside);
    EXPECT_EQ(TakeHeard(), "+B +C -C ");
}

TEST_F(SensingTest, ACollisionRelayAnnouncesOnlyWhatIsInSight) {
    const auto relay = Spawn(R"(
        components:
          - BoxCollider: {Size: [10, 1, 10]}
          - CollisionEnterExitEvents:
              _checkIfCanCastToCollider: true
              _raycaster: {DirectionVector: [0, 1, 0], MaxDistance: 5, LayerMask: all}
    )")
                           ->Find<CollisionEnterExitEvents>();
    Listen(relay->OnTargetColliderEnterEvent, "+");
    Listen(relay->OnTargetColliderExitEvent, "-");
    // The event that carries the collision comes before the one that carries the collider, hence
    // "falling " ahead of "+Seen". The sign shows that the velocity is the crate's as seen from
    // the relay: downward is negative.
    relay->OnTargetEnterEvent.Add(
        {relay, [&](const Collision& collision) { Heard += collision.RelativeVelocity.y < -1 ? "falling " : ""; }});
    Crate("Seen", {0, 2, 0});
    // Three metres to the side, it lands on the relay but off the ray that goes straight up from
    // the relay's centre, so its landing is not announced.
    const auto unseen = Crate("Unseen", {3, 2, 0});
    RunSeconds(1);
    // Lifts the crate off the relay. Its exit is told although its entry was not: sight is asked
    // for on entering, not on leaving.
    Put(unseen, {0, 50, 0});
    EXPECT_EQ(Heard, "falling +Seen -Unseen ");
}

TEST_F(SensingTest, ATriggerContainerListsEachObjectOnce) {
    const auto zone = Block("Zone", {}, Vector3::One * 10);
    zone->SetTrigger(true);
    const auto bodies = zone->GetSceneObject().Add<TriggerObjectsContainer<RigidBody>>();
    const auto colliders = zone->GetSceneObject().Add<ColliderTriggerObjectsContainer>();
    Listen(bodies->OnObjectAdded, "+");
    Listen(bodies->OnObjectRemoved, "-");
    const auto a = Visitor("A"), b = Visitor("B"), c = Visitor("C");
    // A second collider on the same body tells the two containers apart: the colliders come to 2 +
    // 1 + 1 = 4, while the bodies stay at three.
    a->GetSceneObject().Add<BoxCollider>();
    Put(a, {1, 0, 0});
    Put(b, {3, 0, 0});
    Put(c, {-3, 0, 0});
    EXPECT_EQ(colliders->GetTriggerObjectsCount(false), 4);
    EXPECT_EQ(bodies->GetTriggerObject(2), c);
    // The valid indexes are 0 to 2, so these are the nearest ones outside on either side.
    for (const int index : {-1, 3}) {
        EXPECT_THAT([&] { bodies->GetTriggerObject(index); },
                    testing::ThrowsMessage<std::out_of_range>("Object index out of list bounds"));
    }

    a->GetSceneObject().Destroy();
    RunFrames();
    // Destroyed entries stay in the list until a call asks for them to be dropped: false still
    // counts A's two colliders, true leaves those of B and C.
    EXPECT_EQ(colliders->GetTriggerObjectsCount(false), 4);
    EXPECT_EQ(colliders->GetTriggerObjectsCount(true), 2);
    Ref<RigidBody> nearest;
    // B and C are both 3 m from the origin; the tie goes to B, which was listed first. A, now
    // destroyed, is passed over, and its end is not reported as a removal in the log below.
    EXPECT_TRUE(bodies->GetNearestTriggerObject({}, nearest));
    EXPECT_EQ(nearest, b);
    Put(b, {100, 0, 0});
    EXPECT_EQ(Heard, "+A +B +C -B ");
}

TEST_F(SensingTest, ACastContainerKeepsUpAtItsPaceAlsoAfterReactivation) {
    const auto far = Block("Far", {0, 0, 8}, Vector3::One);
    const auto container = Spawn(R"(
        components:
          - ColliderRaycastObjectsContainer:
              _raycaster: {DirectionVector: [0, 0, 1], MaxDistance: 10, LayerMask: all}
              _takeOnlyNearest: true
              _checkDelay: {Time: 0.5, Scheduler: TimeScale}
    )")
                               ->Find<ColliderRaycastObjectsContainer>();
    // The list is filled without waiting for the first delay. The listeners are added afterwards,
    // so Far's arrival is not in the log.
    EXPECT_EQ(container->GetRaycastObject(0), far);
    Listen(container->OnObjectAdded, "+");
    Listen(container->OnObjectRemoved, "-");

    const auto near = Block("Near", {0, 0, 4}, Vector3::One);
    // At 0.4 s the next check, due after 0.5 s, has not come; at 0.6 s it has. Near then takes
    // Far's place because just the nearest is kept, and the arrival is told before the departure.
    RunSeconds(0.4);
    EXPECT_EQ(Heard, "");
    RunSeconds(0.2);
    EXPECT_EQ(TakeHeard(), "+Near -Far ");

    container->GetSceneObject().SetActive(false);
    container->GetSceneObject().SetActive(true);
    // Near is still listed when it is destroyed, so its removal is reported with a null reference,
    // which the log writes as "gone". That it comes at all shows that the checks resume after
    // reactivation.
    near->Destroy();
    far->SetEnabled(false);
    RunSeconds(0.6);
    EXPECT_EQ(Heard, "-gone ");
    EXPECT_EQ(container->GetRaycastObjectsCount(), 0);
}

TEST_F(SensingTest, ASensorProbesInSixWays) {
    using enum Sensor::Type;
    const auto sensor = Make<Sensor>();
    Block("Ghost", {0, 0, 2}, Vector3::One)->SetTrigger(true);
    Block("Last", {0, 0, 9}, Vector3::One);
    Block("Wall", {0, 0, 5.5f}, {9, 9, 1});
    sensor->maxDistance = 10;
    // Nothing is hit because the mask has not been set. Without a hit the share is 0, but asking
    // for the distance throws, so callers have to scan first.
    EXPECT_FALSE(sensor->Scan());
    EXPECT_EQ(sensor->Percent(), 0);
    EXPECT_THROW(sensor->DistanceFromStart(), std::logic_error);

    sensor->hitMask = LayerMask::All();
    // Counts of zero must not keep the box casts from working.
    sensor->boxSlices = sensor->resolution = 0;
    sensor->raycastRadius = 0.2f;
    sensor->maxDistance = 9.9f;
    for (const auto kind : {LineCast, BoxCast, SphereCast, FullBoxCast}) {
        sensor->raycastType = kind;
        ASSERT_TRUE(sensor->Scan()) << EnumName(kind);
        // The wall's face is at 5 of 9.9 m, and the share grows with nearness: 1 - 5 / 9.9 =
        // 0.495. The sphere gives the same, so the hit point is measured and not the sphere's
        // path, which would give 1 - 4.8 / 9.9 = 0.515.
        EXPECT_NEAR(sensor->Percent(), 0.495f, 0.01f) << EnumName(kind);
    }
    // Left by FullBoxCast, the last kind of the loop, which collects what lies behind the first
    // hit too. The list runs from near to far: Wall comes first although Last was created before
    // it.
    ASSERT_EQ(sensor->hits.size(), 2u);
    EXPECT_EQ(sensor->hits[1].Collider->ObjectName(), "Last");

    sensor->raycastType = CheckBox;
    EXPECT_FALSE(sensor->Scan());
    Block("Behind", {0, 0, -1.2f}, Vector3::One);
    // An overlap has no distance, so the share is a full 1 and the hit info is left as the
    // previous cast wrote it: still Wall, not Behind.
    EXPECT_TRUE(sensor->Scan());
    EXPECT_EQ(sensor->Percent(), 1);
    EXPECT_EQ(sensor->info.Collider->ObjectName(), "Wall");

    sensor->raycastType = CurvedCast;
    sensor->resolution = 5;
    EXPECT_TRUE(sensor->Scan());
    // The curve bends up and back, and meets Behind on its face toward the sensor, at -1.2 + 0.5 =
    // -0.7.
    EXPECT_NEAR(sensor->info.Point.z, -0.7f, 1e-3f);
    EXPECT_GT(sensor->info.Point.y, 0.3f);
    sensor->maxDistance = 0;
    // A reach of zero gives 0 and not a division by it.
    EXPECT_EQ(sensor->Percent(), 0);
}

TEST_F(SensingTest, ALaserFiresAtItsPaceAndPassesWhatItsFilterRejects) {
    Block("Glass", {0, 0, 3}, Vector3::One)->SetTrigger(true);
    const auto wall = Block("Wall", {0, 0, 6}, Vector3::One);
    const auto laser = Spawn(R"(
        components:
          - LineRenderer
          - Laser:
              _lineRenderer: .
              _framesToPass: 2
              _colliderChecker: {IgnoreTrigger: true}
              _raycaster: {DirectionVector: [0, 0, 1], MaxDistance: 10, LayerMask: all}
    )")
                           ->Find<Laser>();
    Listen(laser->OnLaserImpact, "");
    RunFrames(8);
    // Two frames pass between shots, so eight frames hold two of them. The glass is a trigger,
    // which the filter rejects: it raises no impact, and the line runs on to the wall's face at
    // 5.5.
    EXPECT_EQ(TakeHeard(), "Wall Wall ");
    EXPECT_EQ(laser->Find<LineRenderer>()->Points[1], Vector3(0, 0, 5.5f));

    wall->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Heard, "");
    // With nothing to hit, the line is drawn to the full distance of 10 and no impact is told.
    EXPECT_EQ(laser->Find<LineRenderer>()->Points[1], Vector3(0, 0, 10));
}

TEST_F(SensingTest, ATouchableObjectHearsFingersOnItsZoneWhileEnabled) {
    Spawn("{tag: MainCamera, position: [0, 0, -5], components: [Camera]}");
    const auto touchable = Spawn(R"(
        components:
          - BoxCollider
          - TouchableObject:
              {_useMainCamera: true, _touchZone: ., _checkOnFingerTap: true, _raycaster: {MaxDistance: 50, LayerMask: all}}
    )")
                               ->Find<TouchableObject>();
    touchable->OnObjectTap.Add({touchable, [&](const Finger&) { Heard += "tap "; }});
    // Just the tap check is switched on in the record, so this handler must stay silent although
    // the finger does go down on the zone.
    touchable->OnObjectFingerDown.Add({touchable, [&](const Finger&) { Heard += "down "; }});
    // Presses and lifts a finger at the same share of the screen's width and height, with frames
    // between so that both changes are noticed.
    const auto tap = [&](float share) {
        Service<Input>().Feed().SetFinger(0, Service<Screen>().Size() * share);
        RunFrames(2);
        Service<Input>().Feed().LiftFinger(0);
        RunFrames(2);
    };
    // The camera looks along z at the box, so the middle of the screen meets it and a tenth of the
    // way in does not. The third tap is in the middle again but finds the component disabled,
    // which leaves a single "tap ".
    tap(0.5f);
    tap(0.1f);
    touchable->SetEnabled(false);
    tap(0.5f);
    EXPECT_EQ(Heard, "tap ");
}

TEST_F(SensingTest, TheSwitchesActAtTheStart) {
    Spawn(R"(
        children:
          - {name: Floor, position: [0, -1, 0], components: [{BoxCollider: {Size: [20, 1, 20]}}]}
          - name: Ignored
            components:
              - RigidBody
              - BoxCollider
              - ColliderIgnore: {_ignoreOnStart: true, _collidersPairs: [{Collider1: ., Collider2: Floor}]}
          - name: Undetected
            position: [3, 0, 0]
            components: [RigidBody, BoxCollider, {RigidbodyCollisionDetectionSwitcher: {_switchOnStart: true, _detectCollisions: false}}]
          - name: Layered
            components: [{LayerSwitcher: {_switchOnStart: true, _switchToLayer: Debris, _switchAllChildrenSceneObjects: true}}]
            children: [{name: Hidden, active: false}]
    )");
    // A second of free fall is about 4.9 m, well past -3. The floor lies under both bodies, so a
    // switch that failed to act would leave its body resting near the start.
    RunSeconds(1);
    EXPECT_LT(On<RigidBody>("Ignored")->Position().y, -3);
    EXPECT_LT(On<RigidBody>("Undetected")->Position().y, -3);
    // The child is inactive, and still has to be given the new layer.
    EXPECT_EQ(Named("Hidden")->Layer(), Layers::Find("Debris"));
}

}  // namespace
}  // namespace test
