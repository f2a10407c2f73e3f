/*
 * Puts shapes and bodies at or beyond the limits of the simulated world and checks that each is
 * reported, and that everything else goes on working. The tests provoke an error by name, then
 * prove with a falling crate, a ray or the body itself that the world still answers rightly. Some
 * also bring the offender back inside and expect it to behave normally again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsTest.h"

namespace test {
namespace {

class WorldEdgeTest : public PhysicsTest {
protected:
    /// Whether a crate dropped beside whatever else there is lands on the floor.
    bool CrateLands() {
        const auto crate = Crate("Crate", {20, 3, 0});
        RunSeconds(2);
        return IsNear(crate->Position(), {20, 0.5f, 0}, 0.05f);
    }

    bool TookErrorOn(std::string_view name) { return TookError(fmt::format("on '{}'", name)); }
};

// Each is set from code, where no content check stands in the way: the index of shapes must not take them in.
TEST_F(WorldEdgeTest, AShapeBeyondTheWorldIsRefusedAndTheRestGoesOn) {
    constexpr float Huge = 3.4e38f;
    // Some values are finite themselves but overflow a float once squared, as 1e20 does. Others go
    // too far only in combination: 1e4 scaled by 1e4 is 1e8.
    const std::vector<std::pair<const char*, std::function<void(BoxCollider&)>>> cases{
        {"a size of 1e38",
         [](BoxCollider& box) {
             box.SetSize({1e38f, 1, 1});
         }},
        {"a size of 1e20", [](BoxCollider& box) { box.SetSize(Vector3::One * 1e20f); }},
        {"a centre of 1e20",
         [](BoxCollider& box) {
             box.SetCenter({0, 1e20f, 0});
         }},
        {"a scale of 1e37", [](BoxCollider& box) { box.GetTransform().SetLocalScale(Vector3::One * 1e37f); }},
        {"a scale of 1e4 on a box of 1e4",
         [](BoxCollider& box) {
             box.SetSize(Vector3::One * 1e4f);
             box.GetTransform().SetLocalScale(Vector3::One * 1e4f);
         }},
        {"a position near the largest float",
         [](BoxCollider& box) {
             box.GetTransform().SetPosition({Huge, 0, 0});
         }},
        {"a position 2000 km out",
         [](BoxCollider& box) {
             box.GetTransform().SetPosition({0, 0, -2e6f});
         }},
    };
    for (const auto& [what, set] : cases) {
        SCOPED_TRACE(what);
        const auto floor = Floor();
        const auto stray = Block("Stray", {0, 5, 0}, Vector3::One);
        set(*stray);
        EXPECT_TRUE(CrateLands());
        EXPECT_TRUE(TookErrorOn("Stray"));
        // The ray passes through the place where the stray stood, so hitting the floor shows that
        // the refused shape is no longer found.
        const auto hit = Physics::Raycast({0, 100, 0}, Vector3::Down, 200);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Collider->ObjectName(), "Floor");

        stray->GetSceneObject().Destroy();
        floor->GetSceneObject().Destroy();
        // Each case clears away what it made, so that the next one starts empty and the name Crate
        // stands for one object.
        Named("Crate")->Destroy();
        RunFrames();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(WorldEdgeTest, AShapeThatComesBackIsFoundAgain) {
    Floor();
    const auto post = Block("Post", {0, 5, 0}, Vector3::One);
    // A position of 5e6 takes the post out of the world, and moving it back must be enough to have
    // rays find it again.
    post->GetTransform().SetPosition({5e6f, 5, 0});
    RunFrames();
    EXPECT_TRUE(TookErrorOn("Post"));
    post->GetTransform().SetPosition({0, 5, 0});
    RunFrames();
    const auto hit = Physics::Raycast({0, 100, 0}, Vector3::Down, 200);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider->ObjectName(), "Post");
}

TEST_F(WorldEdgeTest, ABodyThatWouldLeaveTheWorldStops) {
    Floor();
    const auto rocket = Crate("Rocket", {0, 3, 0});
    rocket->SetUseGravity(false);
    // One frame at this speed would cover 2e28 m. The body must keep its last good position and
    // lose its speed; with gravity off, any change of height would show.
    rocket->SetVelocity({0, 0, 1e30f});
    RunFrames(3);
    EXPECT_TRUE(TookErrorOn("Rocket"));
    EXPECT_TRUE(IsNear(rocket->Position(), {0, 3, 0}, 0.01f));
    EXPECT_EQ(rocket->Velocity(), Vector3::Zero);

    // Placed beyond the edge, it stays there; back inside, it falls again.
    rocket->SetUseGravity(true);
    rocket->SetPosition({3.4e38f, 3, 0});
    EXPECT_TRUE(CrateLands());
    EXPECT_TRUE(TookErrorOn("Rocket"));
    rocket->SetPosition({-20, 3, 0});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(rocket->Position(), {-20, 0.5f, 0}, 0.05f));
}

// Something that falls off the land falls until it reaches the world's floor, and must then rest there.
TEST_F(WorldEdgeTest, ABodyThatFallsToTheEdgeStaysStoppedAndIsReportedOnce) {
    // The stone starts 10 m above -1,000,000, and 2 s of free fall cover 19.6 m, enough to take it
    // past that depth.
    const auto stone = Crate("Stone", {0, -999'990, 0});
    RunSeconds(2);
    const Vector3 stopped = stone->Position();
    RunSeconds(3);
    EXPECT_EQ(stone->Position(), stopped);
    EXPECT_EQ(stone->Velocity(), Vector3::Zero);
    const std::vector<std::string> errors = TakeErrors();
    // The stone stays at the edge for many frames, so an error raised in each of them would show
    // up in this count.
    EXPECT_EQ(
        std::ranges::count_if(
            errors, [](const std::string& line) { return line.find("RigidBody on 'Stone'") != std::string::npos; }),
        1);

    // Brought back, it falls again.
    Floor();
    stone->SetPosition({0, 3, 0});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(stone->Position(), {0, 0.5f, 0}, 0.05f));
}

TEST_F(WorldEdgeTest, AShapeFarOutOnItsBodyWeighsNothing) {
    Floor();
    const auto body = Crate("Lopsided", {0, 3, 0});
    const auto far = Make<SphereCollider>();
    far->GetTransform().SetParent(&body->GetTransform());
    // If the distant sphere counted towards the body's mass, it would drag the centre of mass far
    // away; the crate must fall and land as if it were alone.
    far->GetTransform().SetLocalPosition({0, 0, 5e6f});
    RunSeconds(2);
    EXPECT_TRUE(TookErrorOn("SphereCollider"));
    EXPECT_TRUE(IsNear(body->Position(), {0, 0.5f, 0}, 0.05f));
}

}  // namespace
}  // namespace test
