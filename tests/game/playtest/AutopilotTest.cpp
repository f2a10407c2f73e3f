/*
 * Loads a road scene written in the test, hands the player's vehicle to the autopilot and checks
 * that it gets near a named marker in time, in one case without a single collision. Start must run
 * before Reaches, because it finds the vehicle whose position Reaches watches.
 */
#include "playtest/driving/Autopilot.h"

#include "engine/road/Road.h"
#include "playtest/driving/PlayerVehicle.h"
#include "support/EngineTest.h"
#include "vehicle/core/CarController.h"

namespace playtest {
namespace {

using namespace engine;

class AutopilotTest : public test::EngineTest {
protected:
    // Collisions are counted from before the autopilot is engaged, so Knocks covers the whole
    // drive.
    void Start(std::string_view scene) {
        LoadScene(scene);
        Car = FindPlayerVehicle();
        Car->CollisionAction.Add({Car, [this](auto&, auto&) { ++Knocks; }});
        Service<Autopilot>().SetEngaged(true);
    }

    bool Reaches(std::string_view place, double seconds) {
        const Vector3 goal = Named(place)->GetTransform().Position();
        return RunUntil([&] { return Distance(Car->GetTransform().Position(), goal) < 4; }, seconds);
    }

    Ref<Rudvane::CarController> Car;
    int Knocks = 0;
};

TEST_F(AutopilotTest, ItWeavesJumpsAndBrakesForAHairpinOnTheNextRoadWithoutAKnock) {
    // A box 6 wide at offset 2 covers -1 to 5 of a road that spans -5 to 5, and the next one
    // covers -5 to 1, so the car has to change sides within 40 m. The first road's segments add up
    // to 320 + 14 + 22 + 80 = 436, which is where the second road is placed.
    Start(R"(
        - road:
            style: themes/coast/road
            width: 10
            segments: [{length: 320}, {length: 14, ramp: 12}, {length: 22, gap: true, climb: -1.984}, {length: 80}]
          children:
            - {template: vehicles/player/hatchback, on_road: 10}
            - {layer: Obstacle, on_road: {distance: 150, offset: 2}, components: [BoxCollider: {Size: [6, 4, 1]}]}
            - {layer: Obstacle, on_road: {distance: 190, offset: -2}, components: [BoxCollider: {Size: [6, 4, 1]}]}
        - position: [0, 0, 436]
          road:
            style: themes/coast/road
            width: 8
            segments: [{length: 10}, {radius: 18, turn: 170, surface: snow}, {length: 60}]
          children: [{name: Goal, on_road: -25}]
    )");
    EXPECT_TRUE(Reaches("Goal", 40));
    EXPECT_EQ(Knocks, 0);
}

TEST_F(AutopilotTest, ItBacksOffABarrierAndLapsACircuit) {
    // The car starts close to the barrier and turned 100 degrees from the road's direction. The
    // marker is 20 m behind it on a circuit of about 348 m, so going forward it has nearly a whole
    // lap to drive.
    Start(R"(
        - road:
            style: themes/coast/road
            closed: true
            barriers: Both
            segments: [{length: 80}, {radius: 30, turn: 180}, {length: 80}, {radius: 30, turn: 180}]
          children:
            - {template: vehicles/player/hatchback, on_road: {distance: 40, offset: 3.8, yaw: 100}}
            - {name: Behind, on_road: 20}
    )");
    EXPECT_TRUE(Reaches("Behind", 35));
    EXPECT_EQ(Car->VehicleDirection(), 1);
}

}  // namespace
}  // namespace playtest
