/*
 * Puts computer drivers on the level plain of the base fixture and checks the paths they follow
 * and how they race, drift, pursue, boost and get unstuck. A test lays out a path first, since a
 * driver that finds none with a length switches itself off, and then spawns a hatchback through
 * Drive, which also makes it the Car that Position and the other helpers read. Drivers use the
 * first path of the world: later ones count only after SetFirstPath.
 */
#include "engine/scene/LoadBudget.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/adaptations/CustomAIControls.h"
#include "vehicle/ai/DriftAIControl.h"

namespace {

using namespace engine;
using namespace Rudvane;

class Drivers : public test::VehicleTest {
protected:
    static Ref<AIPath> MakePath(const std::vector<Vector3>& places, bool looped, float speedLimit = 40) {
        return SceneObject::Create("Path")->Add<AIPath>([&](AIPath& path) {
            path.LoopedPath = looped;
            for (const Vector3 place : places) {
                Transform& point = SceneObject::Create("Point")->GetTransform();
                point.SetPosition(place);
                // The size is read before the point is added, so this width alternates 2, 6, 2, 6,
                // which lets a test see it blend between neighbours.
                path.Waypoints.push_back({&point, 4, 2 + 4 * float(path.Waypoints.size() % 2), speedLimit});
            }
        });
    }

    // The first path point lies where Drive puts a car by default, and the line leads straight
    // ahead of it.
    static void MakeStraight(float length) { MakePath({{0, 0, 0}, {0, 0, length / 2}, {0, 0, length}}, false); }

    static void MakeCircle(float radius) {
        // Begins at the far left, (-radius, 0, 0), and sets off towards positive z. The 24 points
        // stop at 345 degrees, because the loop closes itself and a point at 360 would repeat the
        // first.
        std::vector<Vector3> places;
        for (int degrees = 0; degrees < 360; degrees += 15)
            places.push_back(Quaternion::FromEuler(0, float(degrees), 0) * Vector3::Left * radius);
        MakePath(places, true);
    }

    /// A hatchback with that driver, which becomes `Car`.
    template <class Driver = BaseAIControl>
    Ref<Driver> Drive(std::string_view driver, Vector3 at = {}) {
        // Every call replaces Car. Where a test has two cars, the one to be measured must
        // therefore be made last, and the other kept in a variable.
        Car = Spawn(fmt::format("{{template: vehicles/cars/hatchback, position: [{}, {}, {}], components: [{}]}}", at.x,
                                at.y, at.z, driver))
                  ->Find<CarController>();
        return Car->Find<Driver>();
    }

    // Component entries for the text in Drive, each naming a controller and the settings it uses.
    static constexpr const char* Racer = "RaceAIControl: {AIConfigAsset: vehicles/drivers#Race}";
    static constexpr const char* Drifter = "DriftAIControl: {AIConfigAsset: vehicles/drivers#Drift}";
    static constexpr const char* Pursuer = "PursuitAIControl: {AIConfigAsset: vehicles/drivers#Pursuit}";
};

TEST_F(Drivers, APathWrapsOrEnds) {
    const auto loop = MakePath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true, 200);
    // The length is that of the straight sides, 4 times 10, although the route between the points
    // is curved.
    EXPECT_EQ(loop->Length(), 40);
    EXPECT_EQ(loop->GetRoutePoint(40).Position, Vector3::Zero);
    // 45 wraps to 5, the middle of the first side. The curve there weighs the four nearest points
    // as (-P0 + 9 P1 + 9 P2 - P3) / 16, so x is (-10 - 10) / 16 = -1.25 and z is (90 - 10) / 16 =
    // 5.
    EXPECT_EQ(loop->GetRoutePoint(45).Position, Vector3(-1.25f, 0, 5));
    EXPECT_EQ(loop->GetRoutePoint(-5).Position, Vector3(5, 0, -1.25f));
    // A quarter of the way from width 2 to width 6: 2 + 4 * 0.25 = 3.
    EXPECT_EQ(loop->GetRoutePoint(2.5f).OvertakeZoneRight, 3);
    // All four points carry a limit of 200, which is answered as 150.
    EXPECT_EQ(loop->GetRoutePoint(7).SpeedLimit, 150);

    const auto line = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false);
    EXPECT_EQ(line->Length(), 20);
    // An open path holds to its ends instead of wrapping, and beyond the last point it has no
    // direction.
    EXPECT_EQ(line->GetRoutePoint(-3).Position, Vector3::Zero);
    EXPECT_EQ(line->GetRoutePoint(10).Direction, Vector3::Forward);
    EXPECT_EQ(line->GetRoutePoint(25).Position, Vector3(0, 0, 20));
    EXPECT_EQ(line->GetRoutePoint(25).Direction, Vector3::Zero);
    EXPECT_EQ(AIPath::FirstPath(), loop);
}

TEST_F(Drivers, APathWithoutLengthAnswersItsFirstPointAndIsNotDriven) {
    const Vector3 place{1, 2, 3};
    // No point, a single point, and two in the same place all give a length of zero.
    for (const std::vector<Vector3>& places : {std::vector<Vector3>{}, {place}, {place, place}}) {
        AIPath::SetFirstPath(MakePath(places, true));
        const AIPath::RoutePoint point = AIPath::FirstPath()->GetRoutePoint(5);
        EXPECT_EQ(point.Position, places.empty() ? Vector3::Zero : place);
        EXPECT_EQ(point.Direction, Vector3::Zero);

        const auto driver = Drive(Racer);
        RunFrames(2);
        EXPECT_TRUE(TookError("AIPath not found"));
        EXPECT_FALSE(driver->IsEnabled());
    }
    // This path has a length, so the driver gets past the check for one and stops at its missing
    // settings.
    AIPath::SetFirstPath(MakePath({{}, place}, false));
    Drive("DriftAIControl");
    RunFrames(2);
    EXPECT_TRUE(TookError("AIConfig not found"));
}

TEST_F(Drivers, ProgressStartsAtTheNearestPointAndIsBoundedOnALoopThatLiesAllBehind) {
    MakeCircle(50);
    const auto halfway = Drive<RaceAIControl>(Racer, {50, 0, 0});
    RunFrames(2);
    // The circle begins at x -50 and the car stands at x 50, half a lap on.
    EXPECT_NEAR(halfway->ProgressDistance(), AIPath::FirstPath()->Length() / 2, 1);

    // One stride is one whole lap, so the same point is sampled again and again.
    AIPath::SetFirstPath(MakePath({{0, 0, 0}, {0, 0, 0.125f}, {0.125f, 0, 0.125f}, {0.125f, 0, 0}}, true));
    // The loop measures 4 * 0.125 = 0.5 m and lies wholly behind this car, so no progress along it
    // ever brings a point ahead. The bound of 5.5 m allows eleven laps in ten frames, where an
    // unbounded search would not return.
    const auto outside = Drive<RaceAIControl>(Racer, {-20, 0, 20});
    RunFrames(10);
    EXPECT_GT(outside->ProgressDistance(), 2);
    EXPECT_LE(outside->ProgressDistance(), 5.5f);
}

// Each waypoint is an object of the world, and a fine spacing along long roads would take it past what it may hold.
TEST_F(Drivers, WaypointsAlongARoadAreCountedAgainstTheWorldsObjects) {
    const auto path = [&] {
        return Spawn(
            "{road: {style: themes/coast/road, segments: [{length: 6000}, {length: 6000}]}, "
            "components: [AIPath, RoadWaypoints: {Spacing: 1}]}");
    };
    const auto first = path();
    // 12000 m at a spacing of 1 m, with a point at both ends.
    EXPECT_EQ(first->Find<AIPath>()->Waypoints.size(), 12'001u);
    const auto second = path();
    EXPECT_TRUE(TookError("RoadWaypoints.Spacing: 12001 objects would take the world past the 20000"));
    // The refusal is all or nothing: no waypoints are laid up to the limit.
    EXPECT_TRUE(second->Find<AIPath>()->Waypoints.empty());
    EXPECT_LE(LoadBudget::ObjectsInWorld(), LoadBudget::MostObjects);
}

TEST_F(Drivers, ABoostLastsWhileInTheZoneThatStartedIt) {
    MakeStraight(300);
    // The second zone overlaps the first and takes over its boost, so that leaving the first at 60
    // ends nothing. The last lies within the third and has no chance of a boost; entering it ends
    // the running one, which stays off at 185 although the third zone reaches to 200.
    for (const auto& [from, to, chance] : {std::tuple{20, 60, 1}, {50, 100, 1}, {120, 200, 1}, {150, 170, 0}}) {
        Spawn(
            fmt::format("{{position: [0, 0, {}], components: [BoxCollider: {{Size: [20, 9, {}], IsTrigger: true}}, "
                        "AITrigger: {{BoostProbability: {}}}]}}",
                        (from + to) / 2, to - from, chance));
    }
    const auto driver = Drive(Racer);
    for (const auto& [z, boosts] :
         {std::pair{10, false}, {30, true}, {80, true}, {110, false}, {130, true}, {185, false}}) {
        // The places must ascend, since each wait goes on from where the last one left the car.
        ASSERT_TRUE(RunUntil([&, z = z] { return Position().z > float(z); }));
        EXPECT_EQ(driver->Boost(), boosts) << z;
    }
}

TEST_F(Drivers, ARacerPassesASlowCarReturnsToTheLineAndParksAtTheEnd) {
    MakeStraight(700);
    // Capped at 14 and 60 m ahead, it is caught up with on the way. It is made first so that Car
    // ends up as the racer.
    const auto slow =
        Drive("RaceAIControl: {AIConfigAsset: {AIConfig: {MaxSpeed: 14}}}", {0, 0, 60})->Find<CarController>();
    const auto driver = Drive<RaceAIControl>(Racer);
    bool touched = false;
    Car->CollisionAction.Add({Car, [&](VehicleController&, const Collision&) { touched = true; }});

    ASSERT_TRUE(RunUntil([&] { return Position().z > slow->GetTransform().Position().z + 10; }, 25));
    EXPECT_FALSE(touched);
    ASSERT_TRUE(RunUntil([&] { return driver->Finished(); }, 30));
    EXPECT_NEAR(Position().x, 0, 0.3f);
    RunFrames(2);
    EXPECT_TRUE(driver->HandBrake());
    EXPECT_EQ(driver->Acceleration() + driver->BrakeReverse(), 0);
}

TEST_F(Drivers, AStuckDriverReversesAndThenResets) {
    MakeStraight(300);
    // The walls are 1 m thick, so their inner faces at z 2.1 and -2.3 leave 4.4 m: the car can
    // neither drive away nor back out.
    Spawn("{position: [0, 0, 2.6], components: [BoxCollider: {Size: [100, 20, 1]}]}");
    Spawn("{position: [0, 0, -2.8], components: [BoxCollider: {Size: [100, 20, 1]}]}");
    // The world is 7 s old before the driver exists. If its stuck time counted from the start of
    // the world, it would reverse within the 1.9 s checked below.
    RunSeconds(7);
    const auto driver = Drive("RaceAIControl: {AIConfigAsset: {}}");
    int resets = 0;
    Car->AfterResetVehicleAction.Add({Car, [&] { ++resets; }});

    RunSeconds(1.9);
    EXPECT_EQ(driver->Acceleration(), 1);
    ASSERT_TRUE(RunUntil([&] { return driver->BrakeReverse() == 1; }, 2));
    ASSERT_TRUE(RunUntil([&] { return driver->Acceleration() == 1; }, 2.2));
    // The first reversing is not yet a reset; that comes only after driving forward has failed
    // again.
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(RunUntil([&] { return resets == 1; }, 4));
}

TEST_F(Drivers, ACarThatIsHeldIsNotStuck) {
    MakeStraight(300);
    const auto target = Spawn("{position: [0, 1, 20], components: [RigidBody: {IsKinematic: true}]}");
    for (const char* kind : {Racer, Drifter, Pursuer}) {
        const auto driver = Drive(kind);
        if (const auto pursuer = Car->Find<PursuitAIControl>()) pursuer->TargetRB = target->Find<RigidBody>();
        // A kinematic body does not answer to the pedals, so the car stands still under full
        // throttle. The wait of 7.5 s is well beyond the time in which a stuck driver starts to
        // reverse.
        Car->RB()->SetKinematic(true);
        EXPECT_FALSE(RunUntil([&] { return driver->BrakeReverse() > 0 || Position().y > 0.5f; }, 7.5)) << kind;
        // Clears the spot, as the next driver is spawned in the same place.
        Car->GetSceneObject().Destroy();
    }
}

TEST_F(Drivers, APursuerCatchesAMovingTargetAndWaitsOnceItIsGone) {
    MakeCircle(70);
    const auto target =
        Drive("RaceAIControl: {AIConfigAsset: {AIConfig: {MaxSpeed: 18}}}", {-70, 0, 0})->Find<RigidBody>();
    const auto pursuer = Drive<PursuitAIControl>(Pursuer, {-40, 0, -80});
    pursuer->TargetRB = target;
    bool caught = false;
    Car->CollisionAction.Add({Car, [&](VehicleController&, const Collision&) {
                                  // A touch counts only while the target still drives faster than
                                  // 10 m/s and is within 5 m. The target is tested first because
                                  // the callback outlives it.
                                  caught |= target && target->Velocity().Length() > 10 &&
                                            Distance(target->Position(), Position()) < 5;
                              }});
    EXPECT_TRUE(RunUntil([&] { return caught; }, 30));

    target->GetSceneObject().Destroy();
    RunFrames(3);
    EXPECT_TRUE(pursuer->HandBrake());
    EXPECT_EQ(pursuer->Acceleration(), 0);
}

TEST_F(Drivers, APursuerNoticesWhatIsNearOrInClearViewAhead) {
    Spawn("{position: [40, 0, 40], components: [BoxCollider: {Size: [10, 10, 10]}]}");
    const auto target = Spawn("components: [RigidBody: {IsKinematic: true}, BoxCollider: {Size: [3, 3, 3]}]");
    // Close behind, far ahead, far behind, hidden and too far. The box at (40, 0, 40) covers the
    // line to (70, 0, 70), which at 99 m is about as far off as the place ahead that is noticed.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, -25}, true}, {{0, 0, 100}, true}, {{0, 0, -100}, false}, {{70, 0, 70}, false}, {{0, 0, 400}, false}};
    for (const auto& [place, noticed] : cases) {
        target->GetTransform().SetPosition(place);
        // A fresh pursuer for each place, so that no earlier pursuit carries over.
        const auto pursuer = Drive<PursuitAIControl>(Pursuer);
        pursuer->TargetRB = target->Find<RigidBody>();
        RunSeconds(1.2);
        EXPECT_EQ(pursuer->InPursuit(), noticed) << place.z;
        EXPECT_NE(pursuer->HandBrake(), noticed);
        Car->GetSceneObject().Destroy();
    }

    target->GetTransform().SetPosition({0, 0, 20});
    const auto untuned = Drive<PursuitAIControl>("PursuitAIControl");
    untuned->TargetRB = target->Find<RigidBody>();
    RunSeconds(1);
    EXPECT_TRUE(TookError("AIConfigAsset is Null"));
    EXPECT_TRUE(untuned->HandBrake());
}

TEST_F(Drivers, ADrifterSlidesThroughABend) {
    std::vector<Vector3> places;
    // The pieces join without a repeated point: the straight ends at z 140, the half circle around
    // (28, 0, 150) runs from (0, 0, 150) to 160 degrees, and the way back begins at (56, 0, 150),
    // where 180 would be.
    for (int z = 0; z < 150; z += 10) places.push_back({0, 0, float(z)});
    for (int degrees = 0; degrees < 180; degrees += 20)
        places.push_back(Vector3{28, 0, 150} + Quaternion::FromEuler(0, float(degrees), 0) * Vector3::Left * 28);
    for (int z = 150; z > 50; z -= 10) places.push_back({56, 0, float(z)});
    MakePath(places, false);

    const auto driver = Drive<DriftAIControl>(Drifter);
    bool pulled = false;
    float slide = 0;
    float stray = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A finished driver parks with the hand brake on, which must not pass for a pull in
            // the bend. The slide is measured only above 10 m/s, as the angle of the velocity says
            // little at a crawl.
            pulled |= driver->HandBrake() && !driver->Finished();
            if (Car->CurrentSpeed() > 10) slide = std::max(slide, std::abs(Car->VelocityAngle()));
            stray = std::max(stray, Distance(driver->ProgressPoint().Position, Position()));
            return driver->Finished();
        },
        30));
    EXPECT_TRUE(pulled);
    EXPECT_GT(slide, 15);
    EXPECT_LT(stray, 7);
}

TEST_F(Drivers, AnAirborneRacerLetsGoOnlyIfToldTo) {
    MakeStraight(300);
    const auto plain = Drive("CustomRaceAIControl: {AIConfigAsset: vehicles/drivers#Race}", {-5, 3, 0});
    const auto calm = Drive(
        "CustomRaceAIControl: {AIConfigAsset: vehicles/drivers#Race, "
        "StopHorizontalMovementInAir: true, StopVerticalMovementInAir: true}",
        {5, 3, 0});
    // Both are still falling from 3 m. The first, left of the line, already steers right with the
    // throttle open, while the other keeps both at zero until it lands and then steers left.
    RunSeconds(0.3);
    EXPECT_GT(plain->Horizontal() * plain->Acceleration(), 0);
    EXPECT_EQ(std::abs(calm->Horizontal()) + calm->Acceleration(), 0);
    EXPECT_TRUE(RunUntil([&] { return calm->Horizontal() < 0 && calm->Acceleration() > 0; }, 1));
}

}  // namespace
