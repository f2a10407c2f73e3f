/*
 * Exercises the free helper functions where their results are least obvious: ties, zero vectors,
 * missing colliders, unreachable distances and null assets. Most tests spawn a tiny scene whose
 * numbers are chosen so that a simpler rule, such as taking the nearest object, would give a
 * different answer.
 */
#include <gmock/gmock.h>

#include "foundation/variables/Variables.h"
#include "support/EngineTest.h"
#include "utils/helpers/InterfaceHelpers.h"
#include "utils/helpers/NavigationHelpers.h"
#include "utils/helpers/NearestHelpers.h"
#include "utils/helpers/ObjectHelpers.h"
#include "utils/helpers/TagPair.h"
#include "utils/helpers/VectorHelpers.h"

namespace {

using namespace engine;
using namespace helpful;
using namespace helpful::HelpersAndExtensions;

using Helpers = test::EngineTest;

TEST_F(Helpers, DirectionsAtTheirEdgeCases) {
    // On a tie x wins over y, and below y wins over z. A zero vector also ends on x and, not being
    // positive, gives Left.
    EXPECT_EQ(AxisRound({1, 1, 0}), Vector3::Right);
    EXPECT_EQ(AxisRound({0, -2, 2}), Vector3::Down);
    EXPECT_EQ(AxisRound({}), Vector3::Left);
    EXPECT_EQ(PointsOnSphere(1), std::vector{Vector3::Right});
    // The point projects to (5, 0), beyond the end of the segment, and is held at (2, 0).
    EXPECT_EQ(FindNearestPointOnFiniteLine<Vector2>({0, 0}, {2, 0}, {5, 1}), Vector2(2, 0));
    EXPECT_NEAR(ClampPitch(Quaternion::FromEuler(80, 0, 0), -30, 30).Normalized().Euler().x, 30, 1e-3);
    // A half turn has w = 0, so its pitch cannot be found by dividing by w; it comes back
    // unchanged.
    EXPECT_EQ(ClampPitch({0, 1, 0, 0}, -30, 30), Quaternion(0, 1, 0, 0));

    // Looks straight down after a quarter turn, so its forward has no horizontal part. The
    // flattened direction then follows the turn and gives Right; without flattening it is Down.
    const Transform& lookingDown = Spawn("rotation: [90, 90, 0]")->GetTransform();
    EXPECT_LT(Distance(RelativeTo(Vector3::Forward, lookingDown), Vector3::Right), 1e-4f);
    EXPECT_LT(Distance(RelativeTo(Vector3::Forward, lookingDown, false), Vector3::Down), 1e-4f);
}

TEST_F(Helpers, NearestHitsHonourLimitsTagsAndShapes) {
    WriteContent("t.yaml", "assets: {Own: {type: Tag}, Other: {type: Tag}}");
    LoadScene(R"(
        - {name: Wall, position: [0, 0, 9], components: [{BoxCollider: {Size: [1, 1, 17]}}]}
        - {name: Own, position: [0, 0, 2], components: [BoxCollider, {TagsComponent: ["t#Own"]}]}
    )");
    // The empty hit has its point at the origin, at distance 0, and would win every search if hits
    // without a collider were not passed over.
    const RaycastHit hits[] = {{}, {On<Collider>("Wall"), {0, 0, 9}}, {On<Collider>("Own"), {0, 0, 2}}};
    RaycastHit hit;
    GetNearestHit(hits, {}, hit);
    EXPECT_EQ(hit.Point.z, 2);
    // The number is how many hits of the array to look at, not a distance: the first two hold only
    // the empty hit and the wall, the first one no collider at all.
    GetNearestHit(hits, {}, hit, 2);
    EXPECT_EQ(hit.Point.z, 9);
    GetNearestHit(hits, {}, hit, 1);
    EXPECT_FALSE(hit.Collider);
    // Hits on objects with a listed tag are skipped.
    GetNearestHit(hits, {}, hit, std::vector<std::string>{"Own"});
    EXPECT_EQ(hit.Point.z, 9);
    // Measures to the collider's shape instead of the hit point: the wall reaches from 9 - 8.5 =
    // 0.5 to 17.5 and so comes nearer than the box around 2.
    GetNearestHitToClosestPoint(hits, {}, hit);
    EXPECT_EQ(hit.Point.z, 9);

    const auto own = Content::Load<Tag>("t#Own");
    float value = 0;
    TagPairHelper::GetValueFromArray<float>({{Content::Load<Tag>("t#Other"), 1}, {own, 2}, {own, 3}}, Named("Own"),
                                            value);
    // The first pair with a matching tag wins, so the 3 is not reached.
    EXPECT_EQ(value, 2);
}

TEST_F(Helpers, ARandomLocationIsZeroUnlessItsPathFits) {
    Spawn("{position: [0, -0.5, 0], components: [NavigationSurface, {BoxCollider: {Size: [30, 1, 30]}}]}");
    EXPECT_NEAR(RandomNavMeshLocation(Vector3::Zero, 10, 6, 4, -1, 50).Length(), 5, 1.1);
    // On a surface of 30 by 30 the farthest corner is about 21 from the centre, so no point can
    // meet these distances and the result is zero.
    EXPECT_EQ(RandomNavMeshLocation(Vector3::Zero, 10, 99, 90, -1, 20), Vector3::Zero);
}

TEST_F(Helpers, WidgetsAreFoundByPositionAndDirection) {
    LoadScene(R"(
        - layer: UI
          components: [Canvas]
          children:
            - {name: Start, rect: {anchor: bottom-left, size: 50}, components: [Button]}
            - {name: Locked, rect: {anchor: bottom-left, size: 50, at: [100, 0]}, components: [{Button: {Interactable: false}}]}
            - {name: Aside, rect: {anchor: bottom-left, size: 50, at: [100, 300]}, layer: Scenery, components: [Button]}
            - {name: Ahead, rect: {anchor: bottom-left, size: 50, at: [400, 0]}, components: [Button]}
    )");
    const Selectable& start = *On<Selectable>("Start");
    // Locked is nearest but cannot be used. Aside, about 316 away, is closer than Ahead at 400 but
    // lies far off to the side.
    EXPECT_EQ(CustomFindSelectable(start, Vector3::Right), On<Selectable>("Ahead"));
    EXPECT_FALSE(CustomFindSelectable(start, Vector3::Left));
    EXPECT_FALSE(CustomFindSelectable(start, Vector3::Forward));

    EXPECT_TRUE(IsOverUI({25, 25}));
    EXPECT_FALSE(IsOverUI({75, 25}));
    // The point is in the middle of Aside, which does not count because its layer is Scenery.
    EXPECT_FALSE(IsOverUI({125, 325}));
}

TEST_F(Helpers, SearchingShufflingAndCloning) {
    const auto root = Spawn("children: [{children: [{name: X, tag: deep}]}, {name: X, tag: shallow}]");
    // Goes level by level: depth first would meet the X under the first child before the direct
    // child.
    EXPECT_EQ(FindDeepChild(&root->GetTransform(), "X")->GetSceneObject().Tag(), "shallow");

    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THAT(Randomize(ordered), testing::AllOf(testing::UnorderedElementsAreArray(ordered), testing::Ne(ordered)));

    WriteContent("score.yaml", "{type: VariableInt, _value: 3}");
    const auto copy = Clone(Content::Load<VariableInt>("score"), root);
    copy->SetValue(copy->Value() + 1);
    // The copy keeps the asset's name but has its own value: it becomes 4 while the loaded asset
    // stays at 3.
    EXPECT_EQ(copy->AssetName(), "score");
    EXPECT_EQ(copy->Value() - Content::Load<VariableInt>("score")->Value(), 1);
    // Cloning null logs an error that names the type and still returns a usable object.
    EXPECT_TRUE(Clone(Ref<VariableInt>(), root));
    EXPECT_TRUE(TookError("VariableInt"));
}

}  // namespace
