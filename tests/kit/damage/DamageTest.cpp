/*
 * Checks how health and other attributes change, and how hits, damage zones, healers, blasts and
 * collisions reach them. The attribute tests work on a bare Attributes component built by Make.
 * The damage tests build targets with the fixture's Target, which counts deaths in Deaths and
 * records hits in Hits, and then act through Hit, Zone or Bomb. Hits keeps growing through a test,
 * so those that look for silence clear it first. Expected values are worked out from the numbers
 * in the YAML, with a tolerance where frames or physics decide the exact result.
 */
#include "kit/CombatFixture.h"
#include "kit/damage/Damager.h"
#include "kit/damage/Explodable.h"
#include "kit/damage/OnDamageEvents.h"

namespace test {
namespace {

using Condition = AttributeEvent::ConditionType;

class AttributesTest : public CombatFixture {
protected:
    // The fields are put inside the braces of a single Attributes component, so callers pass only
    // what goes between them.
    Ref<Attributes> Make(std::string_view fields) {
        return Spawn(fmt::format("components: [Attributes: {{{}}}]", fields))->Find<Attributes>();
    }
};

// Setting Health to the 90 it already has is silent. Asking for 120 stores 100 but reports a
// difference of 30, the change requested and not the 10 applied, followed by the share of the
// maximum, 1. Shield names no maximum: a request for 5 reports 5, and its share is 0. An attribute
// that does not exist gives 0 and calls nobody.
TEST_F(AttributesTest, ClampsButReportsTheRequestedDifference) {
    const auto set = Make("_attributes: [{_name: Health, _value: 90, _maxValue: 100}, {_name: Shield}]");
    std::vector<float> heard;
    const Callback<float> note(this, [&](float value) { heard.push_back(value); });
    for (const char* name : {"Health", "Shield"}) {
        auto& events = set->GetAttribute(name)->GroupOfEvents();
        events.OnAttributeChangeDifference.Add(note);
        events.OnAttributeChange01.Add(note);
    }
    set->SetAttributeValue("Health", 90);
    EXPECT_EQ(set->SetAttributeValue(AttributeNames::Health, 120), 100);
    set->SetAttributeValue("Shield", 5);
    EXPECT_EQ(set->ChangeAttributeByValue("Mana", 5), 0);
    EXPECT_EQ(heard, (std::vector<float>{30, 1, 5, 0}));
}

// Ten percent is taken of the maximum of 200, so Health drops by 20 to 80 and the shield is not
// touched. The loss of 50 then takes the 20 that Shield has above its minimum of 10, and the other
// 30 from Health. After that the shield has nothing to give, so 5 comes off Health, and a gain
// goes to Health alone. Each attribute supports the other, so an absorbed loss must not be passed
// on round the loop.
TEST_F(AttributesTest, ASupportAbsorbsOnlyWhatItCanLoseEvenInACycle) {
    const auto set = Make(R"(
        _attributes: [{_name: Health, _value: 100, _maxValue: 200}, {_name: Shield, _value: 30, _minValue: 10, _maxValue: 50}],
        _supportAttributes: [{_mainAttributeName: Health, _supportAttributeName: Shield},
                             {_mainAttributeName: Shield, _supportAttributeName: Health}])");
    EXPECT_EQ(set->ChangeAttributeInPercentage("Health", -10), 80);
    EXPECT_EQ(set->ChangeAttributeByValue("Health", -50), 50);
    EXPECT_EQ(set->ChangeAttributeByValue("Health", -5), 45);
    EXPECT_EQ(set->ChangeAttributeByValue("Health", 5), 50);
    EXPECT_EQ(set->GetAttributeValue("Shield"), 10);
}

TEST_F(AttributesTest, ThresholdsFireAsOftenAsTheirFlagsAllow) {
    const auto set = Make("_attributes: [{_name: Health, _value: 100, _maxValue: 100}]");
    int always = 0, eachEntry = 0, once = 0, near = 0;
    // Adds fifty listeners from inside a listener, so the list grows while it is being called; the
    // listeners registered after this one must still be reached.
    const auto append = [&] {
        ++once;
        for (int i = 0; i < 50; ++i) set->ListenToCertainPercent("Health", 0, Condition::Bigger, false, false, {});
    };
    set->ListenToCertainPercent("Health", 0.25f, Condition::Smaller, false, true, {this, append});
    set->ListenToCertainPercent("Health", 0.25f, Condition::Smaller, false, false, {this, [&] { ++always; }});
    set->ListenToCertainPercent("Health", 0.25f, Condition::Smaller, true, false, {this, [&] { ++eachEntry; }});
    set->ListenToCertainPercent("Health", 0.5f, Condition::Equals, false, false, {this, [&] { ++near; }});
    // Below a quarter are 20, 10 and 5, so the unrestricted listener runs three times. The one for
    // each entry runs at 20 and again at 5, because 25 is not smaller than a quarter and ends the
    // first stay. Equality has a margin: 55 and 45 count as half, 56 and 44 do not.
    for (const float value : {56, 55, 45, 44, 20, 10, 25, 5}) set->SetAttributeValue("Health", value);
    EXPECT_EQ((std::vector{always, eachEntry, once, near}), (std::vector{3, 2, 1, 2}));
}

TEST_F(AttributesTest, ChangesByItselfUntilSwitchedOffOrDestroyed) {
    const auto set = Make("_attributes: [{_name: Health, _maxValue: 100, AutoChange: true, ChangePerSecondValue: 10}]");
    RunSeconds(1);
    set->SwitchAutoChange("Health");
    RunSeconds(1);
    EXPECT_NEAR(set->GetAttributeValue("Health"), 10, 0.3f);
    // Switching on what is already on must not start a second change beside the first, which would
    // add 20 in the next second and end near 30.
    set->SetAutoChange("Health", true);
    set->SetAutoChange("Health", true);
    RunSeconds(1);
    EXPECT_NEAR(set->GetAttributeValue("Health"), 20, 0.8f);
    // Destroyed while the change is still running, so the frames that follow show that it does not
    // outlive its owner.
    set->GetSceneObject().Destroy();
    RunFrames(3);
}

TEST_F(AttributesTest, AListenerMaySwitchTheChangeOnAgain) {
    const auto set = Make("_attributes: [{_name: Health, _maxValue: 100, ChangePerSecondValue: 10}]");
    // Runs at each change of the value, while the automatic change is in the middle of its own
    // step. The rate must stay at 10 a second, neither stopped nor doubled by being switched on
    // again.
    const Callback<float> keepOn(this, [&](float) { set->SetAutoChange("Health", true); });
    set->GetAttribute("Health")->GroupOfEvents().OnAttributeChange.Add(keepOn);
    set->SetAutoChange("Health", true);
    RunSeconds(1);
    EXPECT_NEAR(set->GetAttributeValue("Health"), 10, 0.3f);
    // The listener goes first, since it would switch the change on again if the value moved once
    // more.
    set->GetAttribute("Health")->GroupOfEvents().OnAttributeChange.Remove(keepOn);
    set->SetAutoChange("Health", false);
    RunSeconds(1);
    EXPECT_NEAR(set->GetAttributeValue("Health"), 10, 0.3f);
}

class DamageTest : public CombatFixture {
protected:
    // The hit is taken by value, so it can be written out in the call, and anything done to it on
    // the way stays in this copy.
    static void Hit(Ref<Damagable> target, DamageInfo hit) { target->TakeDamage(hit); }

    // The trigger is a cube of 8 metres, reaching 4 metres from its centre: a target 2 metres away
    // is inside, and one moved to 50 is well out.
    Ref<SceneObject> Zone(std::string_view component) {
        return Spawn(fmt::format(
            "components: [BoxCollider: {{Size: [8, 8, 8], IsTrigger: true}}, TriggerEnterExitEvents, {}]", component));
    }

    // Targets are sought on the Character layer, where the fixture puts them, and obstacles on
    // Default. The text names the damage before the radius, so the arguments are passed in the
    // opposite order to the parameters.
    static std::string Charge(float radius, float damage) {
        return fmt::format(R"(Explodable: {{DamagerInfo: {{Damage: {}}}, ObstacleRaycaster: {{LayerMask: Default}},
              TargetRaycaster: {{CastType: SphereCast, Radius: {}, DirectionVector: [0, 1, 0], LayerMask: Character}}}})",
                           damage, radius);
    }
    Ref<Explodable> Bomb(float radius) {
        return Spawn("components: [" + Charge(radius, 100) + "]")->Find<Explodable>();
    }
};

TEST_F(DamageTest, MultipliesAHitSpendsTheShieldAndReportsEachDeathOnce) {
    const auto target = Target({}, "DamageValueMultiplier: 2, MinValueToDamage: 5");
    target->Find<Attributes>()->SetAttributeValue("Shield", 30);
    // 25 is doubled to 50; the shield takes 30 and Health the other 20. The recorded hit still
    // says 50, the damage before the shield's part.
    Hit(target, {.DamageValue = 25});
    EXPECT_EQ(target->Health(), 80);
    EXPECT_EQ(Hits.back().DamageValue, 50);

    // Even doubled, 2 is only 4 and stays under the least damage of 5, so it is reported as 0. The
    // push is applied all the same.
    Hit(target, {.DamageValue = 2, .DamageForce = {3, 0, 0}, .DamageForceMode = ForceMode::VelocityChange});
    EXPECT_EQ(Hits.back().DamageValue, 0);
    EXPECT_TRUE(IsNear(target->Find<RigidBody>()->Velocity(), {3, 0, 0}, 1e-4f));

    target->Kill();
    Hit(target, {.DamageValue = 25});
    EXPECT_EQ(Deaths, 1);
    // Health above zero makes the target alive again, so the next kill counts as a new death; the
    // hit on the dead target did not.
    target->AddHealth(10);
    target->Kill();
    EXPECT_EQ(Deaths, 2);
}

TEST_F(DamageTest, TagsChooseMultipliersAndFilterEvents) {
    WriteContent("tags/fire.yaml", "type: Tag");
    const auto torch = Spawn("components: [TagsComponent: [tags/fire]]");
    const auto target = Target({}, "DamageValueMultiplierOverridesByTag: [{_tag: tags/fire, _value: 3}]", R"(
              OnDamageEvents: {_listenToEventType: PostDamage, InvokeDamageValueEvent: true,
                DamageValueEventConditions: {_minDamageValueToInvoke: 5, _tagsToInvoke: [tags/fire]}})");
    std::vector<float> heard;
    target->Find<OnDamageEvents>()->DamageValueEvent.Add({this, [&](float value) { heard.push_back(value); }});

    // The torch's tag triples the damage: 10 becomes 30 and is heard, while 1 becomes 3 and is
    // under the least value of 5. The hit of 11 comes from an object without the tag and is
    // filtered out. The hit of 12 has no damager and passes the filter. Filtering affects only the
    // event, so Health loses 30, 3, 11 and 12 and ends at 44.
    Hit(target, {.DamageValue = 10, .Damager = torch});
    Hit(target, {.DamageValue = 1, .Damager = torch});
    Hit(target, {.DamageValue = 11, .Damager = &target->GetSceneObject()});
    Hit(target, {.DamageValue = 12});
    EXPECT_EQ(heard, (std::vector<float>{30, 12}));
    EXPECT_EQ(target->Health(), 44);
}

TEST_F(DamageTest, EachEventChannelCarriesItsOwnValue) {
    const auto target = Target({}, "", R"(
              OnDamageEvents: {InvokeDamagePositionEvent: true, InvokeDamageDirectionEvent: true,
                InvokeDamageRotationDirectionEvent: true, InvokeDamageForceEvent: true,
                DamageForceEventConditions: {_minDamageForceToInvoke: 5}})");
    const auto events = target->Find<OnDamageEvents>();
    std::vector<Vector3> positions, directions, forces, facings;
    const auto note = [this](std::vector<Vector3>& list) {
        return Callback<Vector3>(this, [&list](Vector3 value) { list.push_back(value); });
    };
    events->DamagePositionEvent.Add(note(positions));
    events->DamageDirectionEvent.Add(note(directions));
    events->DamageForceEvent.Add(note(forces));
    events->DamageRotationDirectionEvent.Add(
        {this, [&](Quaternion rotation) { facings.push_back(rotation * Vector3::Forward); }});

    Hit(target, {.DamageValue = 1, .DamageForce = {6, 0, 0}, .DamagePosition = {1, 2, 3}});
    // The direction is the force scaled to length one, so even this weak push has one. The least
    // force of 5 holds back the force event alone.
    Hit(target, {.DamageValue = 1, .DamageForce = {0, 0, 2}, .DamagePosition = {4, 5, 6}});
    EXPECT_EQ(positions, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(directions, (std::vector<Vector3>{{1, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(forces, (std::vector<Vector3>{{6, 0, 0}}));  // the second is under the least force
    ASSERT_EQ(facings.size(), 2u);
    EXPECT_TRUE(IsNear(facings[0], {1, 0, 0}, 1e-5f));
    EXPECT_TRUE(IsNear(facings[1], {0, 0, 1}, 1e-5f));
}

TEST_F(DamageTest, DamageOverTimeRepeatsTheOriginalHitAndEndsWithItsTarget) {
    const auto target = Target({}, "DamageValueMultiplier: 2");
    Hit(target, {.DamageValue = 1, .DamageDuration = TimerInfo{5, TimersController::Scheduler::Frame}});
    // The hit costs 2 and its first repeat another 2 at once. The repeats start from the original
    // damage of 1; if they started from the doubled value, each would cost 4 and not 2.
    EXPECT_EQ(target->Health(), 96);
    RunFrames(20);
    EXPECT_EQ(target->Health(), 86);  // and once in each of the five frames

    Hit(target, {.DamageValue = 1, .DamageDuration = TimerInfo{1}});
    target->GetSceneObject().Destroy();
    RunFrames();
    Hits.clear();
    RunSeconds(2);
    EXPECT_TRUE(Hits.empty());
}

TEST_F(DamageTest, AZoneRepeatsAtTheTargetsPositionAndForgetsItWhenDisabled) {
    const auto target = Target({2, 0, 0}, "Rigidbody: .");
    const auto damager = Zone(R"(Damager: {_triggerEnterExitEvents: ., _damageWhileInsideTrigger: true,
        _timeBetweenDamages: 0, _damageForceDirectionVector: [0, 0, 5],
        _damagerInfo: {Damage: 1, PushForce: 2, PushUpwardForce: 3}})")
                             ->Find<Damager>();
    RunFrames(5);
    EXPECT_NEAR(target->Health(), 95, 1);
    // The direction is used at its full length: 5 times the push of 2 gives 10 forward, and the
    // upward push of 3 is added to it.
    EXPECT_TRUE(IsNear(Hits.back().DamageForce, {0, 3, 10}, 0));
    EXPECT_TRUE(IsNear(Hits.back().DamagePosition, {2, 0, 0}, 0));

    damager->SetEnabled(false);
    // The target leaves while the damager is off, so a damager that kept its old list of those
    // inside would go on hitting it from 50 metres away.
    target->GetTransform().SetPosition({50, 0, 0});
    Hits.clear();
    RunFrames(3);
    damager->SetEnabled(true);
    RunFrames(3);
    EXPECT_TRUE(Hits.empty());

    target->GetTransform().SetPosition({2, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !Hits.empty(); }));
    target->GetSceneObject().SetActive(false);
    target->GetTransform().SetPosition({50, 0, 0});
    target->GetSceneObject().SetActive(true);
    Hits.clear();
    RunFrames(3);
    EXPECT_TRUE(Hits.empty()) << "it left while it was switched off";
}

TEST_F(DamageTest, AHealerKeepsHealingThoseWhoRemain) {
    const auto doomed = Target({-2, 0, 0});
    const auto patient = Target({2, 0, 0});
    Hit(patient, {.DamageValue = 90});
    Zone("Healer: {_healthValue: 10, _healWhileInsideTrigger: true, _timeBetweenHeals: 0.5}");
    RunFrames(2);
    doomed->GetSceneObject().Destroy();
    RunSeconds(1.2);
    // The patient starts at 10 and is healed on entry, after 0.5 seconds and after 1 second, which
    // makes 40. The destruction of the other target between heals must not stop them.
    EXPECT_EQ(patient->Health(), 40);
    patient->GetTransform().SetPosition({50, 0, 0});
    RunSeconds(1.2);
    EXPECT_EQ(patient->Health(), 40);
}

TEST_F(DamageTest, ABlastFallsOffIsSharedBetweenCollidersAndStopsAtWalls) {
    const auto open = Target({4.5f, 0, 0});
    const auto threefold = Target({-4.5f, 0, 0}, "", "+BoxCollider, +BoxCollider");
    const auto sheltered = Target({0, 0, 4.5f});
    Block("Wall", {0, 0, 2}, {2, 2, 0.2f});
    Bomb(10)->Explode();
    // The distance is measured to the near face of the cube, 4 metres away, so 100 falls off by
    // four tenths to 60. The target with three colliders takes the same 60 in three hits of 20,
    // which with the single hit on the open target makes 4.
    EXPECT_NEAR(open->Health(), 40, 0.1f);
    EXPECT_NEAR(threefold->Health(), 40, 0.1f);
    EXPECT_EQ(sheltered->Health(), 100);
    EXPECT_EQ(Hits.size(), 4u);
}

// With a radius of zero there is no distance to share the fall-off over, and the target at the
// centre must get the full 100.
TEST_F(DamageTest, ABlastWithoutRadiusDealsItsWholeDamage) {
    const auto target = Target({});
    Bomb(0)->Explode();
    EXPECT_EQ(target->Health(), 0);
}

TEST_F(DamageTest, AChainOfBlastsDoesNotComeBack) {
    // A barrel explodes as it is about to be damaged, so neighbours set each other off, and one
    // that has gone off must not start again. With 900 damage and a radius of 3, a neighbour whose
    // face is 2 metres away still gets 300, enough to kill. The outer barrels are out of each
    // other's reach, so the hits are 2, 3 and 2.
    const auto barrel = [&](float x) { return Target({x, 0, 0}, "OnPreDamage: [Explodable.Explode]", Charge(3, 900)); };
    const auto first = barrel(0);
    barrel(2.5f);
    barrel(5);
    first->Find<Explodable>()->Explode();
    EXPECT_EQ(Deaths, 3);
    EXPECT_EQ(Hits.size(), 7u);  // each barrel hits itself and its neighbours
}

TEST_F(DamageTest, AnImpactHurtsBySpeedAndMass) {
    const auto wall = Spawn(R"(
        components:
          - BoxCollider
          - Attributes: {_attributes: [{_name: Health, _value: 1000, _maxValue: 1000}]}
          - DamagableOnCollision: {_collisionVelocityMultiplier: 0.1, _multiplyByMass: true}
    )");
    const auto ram = Crate("Ram", {-2, 0, 0});
    ram->SetUseGravity(false);
    ram->SetMass(1000);
    ram->SetVelocity({3, 0, 0});
    RunSeconds(0.6);
    // The speed of 3 times the mass of 1000 times 0.1 is 300, taken from 1000. Gravity is off, so
    // the ram flies level into the wall.
    EXPECT_NEAR(wall->Find<Damagable>()->Health(), 700, 1);
}

// Each case pairs an object with part of the message expected for it. A number drawn at random is
// refused for the end of its span that lies outside the range, and a vector for a single component
// that does.
TEST_F(DamageTest, ANumberThatAHitOrATargetCannotUseIsRefusedWithItsLine) {
    const Refusal cases[] = {
        {"components: [Attributes: {_attributes: [{_name: Health, _value: 100, _maxValue: -100}]}]",
         "_maxValue: -100 is not within 0 to 1000000"},
        // A share of the maximum, which a percentage would never reach.
        {"components: [Attributes: {_attributes: [{_name: Health, _attributeEvents: [{_percentToInvoke: 50}]}]}]",
         "_percentToInvoke: 50 is not within 0 to 1"},
        {"components: [Damagable: {_damagableInfo: {DamageValueMultiplier: -2}}]",
         "DamageValueMultiplier: -2 is not within 0 to 1000"},
        // A value given by tag is held to the range of the field it stands in for.
        {"components: [Damagable: {_damagableInfo: {DamageForceMultiplierOverridesByTag: [{_value: 1e7}]}}]",
         "DamageForceMultiplierOverridesByTag: 10000000 is not within 0 to 1000"},
        {"components: [Healer: {_healthValue: {random: [0, 1e7]}}]", "_healthValue: 10000000 is not within"},
        {"components: [Explodable: {DamagerInfo: {Damage: -50}}]", "Damage: -50 is not within 0 to 1000000"},
        {"components: [Explodable: {DamagerInfo: {DamageDirectionVector: [0, 1e6, 0]}}]",
         "DamageDirectionVector: 1000000 is not within -1000 to 1000"},
    };
    ExpectRefused(cases);
}

}  // namespace
}  // namespace test
