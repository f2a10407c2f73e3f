/*
 * Checks walking characters, terrain and path finding against small scenes whose dimensions give
 * the expected results. Characters are driven frame by frame through a shared helper that returns
 * the position of their feet, while terrain and navigation are questioned directly through rays,
 * samples and paths.
 */
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Terrain.h"
#include "support/PhysicsTest.h"

namespace test {
namespace {

class WalkingTest : public PhysicsTest {
protected:
    /// Where the feet are after walking forward from `x` for four seconds.
    Vector3 WalkFrom(float x, Vector3 velocity = {0, 0, 2}) {
        // The origin sits 1 above the feet, so a start at 1.5 drops the walker by half a metre. At
        // 2 m/s the 200 frames carry it 8 m if nothing is in the way.
        const auto walker = Make<CharacterBody>();
        walker->GetTransform().SetPosition({x, 1.5f, 0});
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            walker->Walk(velocity);
        }
        EXPECT_TRUE(walker->IsGrounded()) << x;
        return walker->GetTransform().Position() + Vector3::Down;
    }
};

TEST_F(WalkingTest, ACharacterClimbsStepsAndGentleSlopesAndSlidesAlongWalls) {
    Floor();
    // Blocks are placed by their centre: this one's top is at 0.25, which can be climbed, and the
    // ledge's at 0.45, which cannot. Both begin at z = 3.
    Block("Step", {0, 0, 8}, {4, 0.5f, 10});
    Block("Ledge", {10, 0, 8}, {4, 0.9f, 10});
    Sheet({30, 0, 3}, 2, 8, {-20, 0, 0});
    Sheet({50, 0, 3}, 2, 8, {-60, 0, 0});
    Block("Wall", {80, 0, 3.5f}, {20, 10, 1});
    const auto gate = Block("Gate", {0, 1, 5}, Vector3::One);
    gate->SetTrigger(true);
    const auto recorder = Record(gate);

    EXPECT_TRUE(IsNear(WalkFrom(0), {0, 0.25f, 8}, 0.1f));
    EXPECT_EQ(recorder->Calls.size(), 2u);
    EXPECT_TRUE(IsNear(WalkFrom(10), {10, 0, 2.5f}, 0.1f));
    // The slope starts at z = 3, so at z = 8 it has risen by 5 * tan 20 = 1.82.
    EXPECT_TRUE(IsNear(WalkFrom(30), {30, 1.85f, 8}, 0.2f));
    EXPECT_TRUE(IsNear(WalkFrom(50), {50, 0, 2.7f}, 0.2f));
    // The wall's face at z = 3 stops the forward part of the motion, while the sideways part still
    // covers 2 * 4 = 8 m.
    EXPECT_TRUE(IsNear(WalkFrom(75, {2, 0, 2}), {83, 0, 2.5f}, 0.1f));
}

TEST_F(WalkingTest, ATerrainIsSolidAndKnowsItsLayers) {
    WriteContent("hill.yaml", R"(
        type: TerrainData
        Size: [20, 4, 10]
        Heights: [[0, 0.5, 1], [0, 0.5, 1]]
        Layers: [{Weights: [[1, 0.25]]}, {Weights: [[0, 0.75]]}]
    )");
    const auto terrain = Spawn("{position: [100, 0, 0], components: [{Terrain: {Data: hill}}]}")->Find<Terrain>();
    // The ray lands 15 along a width of 20, halfway between the heights 0.5 and 1: 0.75 * 4 = 3.
    EXPECT_TRUE(IsNear(Physics::Raycast({115, 50, 4}, Vector3::Down).value().Point, {115, 3, 4}, 1e-3f));
    EXPECT_EQ(terrain->Data()->WeightsAt(5, 0), (std::vector{0.25f, 0.75f}));

    terrain->Data()->Heights[1].pop_back();
    EXPECT_NE(terrain->Data()->Validate(), "");
}

TEST_F(WalkingTest, APathLeadsRoundWallsAndKeepsToTheAllowedAreas) {
    using enum NavigationPath::State;
    EXPECT_FALSE(Navigation::SamplePosition({}, 100));
    Spawn(R"(
        components: [NavigationSurface]
        children:
          - {position: [0, -0.5, 0], components: [{BoxCollider: {Size: [20, 1, 20]}}]}
          - {position: [-3, 0.9, 0], components: [{BoxCollider: {Size: [14, 1.8, 0.6]}}]}
          - {position: [15, -0.5, 0], components: [{BoxCollider: {Size: [10, 1, 20]}}, {NavigationArea: {Area: 31}}]}
          - {position: [0, -0.5, 20], components: [{BoxCollider: {Size: [6, 1, 6]}}]}
    )");
    EXPECT_TRUE(IsNear(Navigation::SamplePosition({0, 3, 5}, 4).value(), {0, 0, 5}, 0.2f));
    EXPECT_FALSE(Navigation::SamplePosition({0, 3, 5}, 2));
    EXPECT_TRUE(Navigation::SamplePosition({15, 0, 0}, 0));
    // The mask 1 leaves out area 31, and the allowed ground ends at x = 10, 5 m away and beyond
    // the radius of 2.
    EXPECT_FALSE(Navigation::SamplePosition({15, 0, 0}, 2, 1));

    const NavigationPath around = Navigation::CalculatePath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(around.Status, Complete);
    ASSERT_GT(around.Corners.size(), 2u);
    // The wall spans x = -10 to 4, so the way round leads past its right end.
    EXPECT_GT(around.Corners[1].x, 4);
    EXPECT_TRUE(IsNear(around.Corners.back(), {0, 0, 5}, 0.2f));
    // The island at z = 20 has ground to aim for but a gap of 7 m before it; at z = 100 there is
    // no ground at all.
    EXPECT_EQ(Navigation::CalculatePath({0, 0, 5}, {0, 0, 20}).Status, Partial);
    EXPECT_EQ(Navigation::CalculatePath({0, 0, 5}, {0, 0, 100}).Status, Invalid);
}

}  // namespace
}  // namespace test
