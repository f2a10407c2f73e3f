/*
 * Tests the road as a component in a running scene: its colliders, barriers, columns and kerbs,
 * the things placed along it, and the errors its content can give. Most tests write small YAML
 * files, spawn or load them, and then compare physics hits or transforms with what the road says
 * of itself through PointAt and DistanceAt. A changed road takes effect only after Refresh and
 * some frames, so tests that edit segments run frames before they look. Expected errors are taken
 * from the log by their text, often with file and line.
 */
#include "engine/road/Road.h"

#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBatch.h"
#include "engine/road/RoadFixtures.h"
#include "engine/road/RoadStyle.h"
#include "engine/road/RoadSupports.h"
#include "support/PlainRoadsTest.h"

namespace engine {
namespace {

class RoadTest : public test::PlainRoadsTest {
protected:
    void SetUp() override {
        // Sand is the surface with a template, and its tag lets a test tell from a hit which
        // surface it landed on. Asphalt has none and so stays untagged.
        WriteContent("test/marker.yaml", "{name: Marker, tag: Marker}");
        WriteContent("test/sand.yaml", "{name: Sand, tag: Marker, components: [MeshCollider]}");
        WriteContent("test/style.yaml", R"(
            type: RoadStyle
            Surfaces: {asphalt: {}, sand: {Template: test/sand}})");
    }

    // Five segments, numbered from 0, that start at 0, 50, 97.1, 109.1 and 124.1 m; the bend is 15
    // pi or 47.1 m long and the whole road 184.1 m. The road stands away from the origin and heads
    // along +x, so a mix-up of local and world space shows. The children are pasted in as YAML
    // text.
    Ref<Road> SpawnStuntRoad(const std::string& children = "[]") {
        return Spawn(R"(
            position: [100, 20, 0]
            rotation: [0, 90, 0]
            road:
              style: test/style
              segments:
                - {length: 50, barriers: Left}
                - {radius: 30, turn: -90, climb: 5, bank: 18}
                - {length: 12, ramp: 12, name: Jump}
                - {length: 15, gap: true, climb: -3}
                - {length: 60, surface: sand, width: 18}
            children: )" +
                     children)
            ->Find<Road>();
    }

    // Starts 1 m above the surface and reaches 0.1 m past it, along the road's own down direction,
    // so it fits banks and ramps and cannot find anything lower.
    static std::optional<RaycastHit> Probe(const RoadPoint& point, float offset) {
        return Physics::Raycast(point.Beside(offset, 1), -point.Up, 1.1f);
    }
};

TEST_F(RoadTest, IsSolidExactlyWhereItsLineSaysAlsoAfterItIsMoved) {
    const Ref<Road> road = SpawnStuntRoad();
    // Both poses differ from the one the road was spawned with, so colliders left behind at the
    // old place would be missed.
    for (const float yaw : {90.0f, 200.0f}) {
        road->GetTransform().SetPose({yaw, 3, 0}, Quaternion::FromEuler(0, yaw, 0));
        for (float distance = 0.3f; distance < road->Length(); distance += 0.7f) {
            const RoadPoint point = road->PointAt(distance);
            ASSERT_NEAR(road->DistanceAt(point.Position), distance, 0.02f);
            // Just past the right edge there must be nothing, or the road would be wider to drive
            // on than its line says.
            ASSERT_FALSE(Probe(point, point.Width / 2 + 0.3f)) << distance;
            // Fractions of the width: near the left edge, close to the middle and near the right
            // edge. On 12 m the outer two are 5.4 m out, inside the edge at 6 m.
            for (const float across : {-0.45f, 0.02f, 0.45f}) {
                const auto hit = Probe(point, across * point.Width);
                ASSERT_EQ(hit.has_value(), !point.Gap) << distance;
                if (!hit) continue;
                ASSERT_NEAR(hit->Distance, 1, 0.03f) << distance;
                // Segment 4 is the sand, the only one whose collider carries the tag.
                ASSERT_EQ(hit->Collider->GetSceneObject().Tag() == "Marker", point.Segment == 4) << distance;
            }
        }
    }
}

TEST_F(RoadTest, BarrierFacesTheRoadOnItsOwnSideOnly) {
    const RoadPoint point = SpawnStuntRoad()->PointAt(20);
    // From the middle of a 12 m road the barrier at the left edge is 6 m away. The normal must
    // point back at the road, since a wall facing outwards would let a vehicle through from this
    // side.
    const auto hit = Physics::Raycast(point.Beside(0, 0.5f), -point.Right, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Distance, 6, 0.05f);
    EXPECT_GT(Dot(hit->Normal, point.Right), 0.99f);
    EXPECT_FALSE(Physics::Raycast(point.Beside(0, 0.5f), point.Right, 20));
}

// A vehicle that runs off the road may go on below it, where the columns that hold it up stand in its way as drawn.
TEST_F(RoadTest, WhatRunsBelowTheRoadMeetsTheColumnsThatHoldItUp) {
    // Narrow, it stands on one column, 2 m in from each end.
    const Ref<Road> road = Spawn(R"(
        position: [0, 20, 0]
        road: {style: test/style, segments: [{length: 100, width: 8}]})")
                               ->Find<Road>();
    const RoadPoint start = road->PointAt(0);
    const RoadPoint end = road->PointAt(road->Length());
    // Each ray starts 10 m outside one end and 6 m below the road, looking inwards. With the
    // column 2 m in, its centre is 12 m off from either side.
    for (const auto& [from, ahead] : {std::pair{start.Beside(0, -6) - start.Forward * 10, start.Forward},
                                      std::pair{end.Beside(0, -6) + end.Forward * 10, -end.Forward}}) {
        const auto hit = Physics::Raycast(from, ahead, 30);
        ASSERT_TRUE(hit);
        // Six-sided, 0.85 m to its corners.
        EXPECT_NEAR(hit->Distance, 12 - 0.8f, 0.1f);
        EXPECT_FALSE(hit->Collider->Body());
    }
}

// A striped kerb at a wall's foot reads as the top of the wall, and a vehicle against the wall as riding on it.
TEST_F(RoadTest, DrawsKerbsOnlyWhereNoWallStandsBesideThem) {
    WriteContent("test/kerbed.yaml", R"(
        type: RoadStyle
        Surfaces: {asphalt: {}}
        Kerb: "#00ff00"
        KerbStripe: "#0000ff")");
    const Ref<Road> road = Spawn(R"(
        road:
          style: test/kerbed
          kerbs: Both
          segments: [{length: 40, barriers: Left}, {radius: 30, turn: 60, barriers: Right}])")
                               ->Find<Road>();
    const Ref<RoadStyle> style = Content::Load<RoadStyle>("test/kerbed");
    int left = 0;
    int right = 0;
    // Kerbs are known by their colour alone, so the style above uses two that nothing else in it
    // asks for.
    const auto isKerb = [&](PackedColor color) { return color == style->Kerb || color == style->KerbStripe; };
    for (const Ref<MeshBatch>& batch : road->FindAllInChildren<MeshBatch>()) {
        // Every bounds is accepted, so no mesh is left out for being out of view.
        batch->ForEachDrawnMesh([](const Bounds&) { return true; },
                                [&](const Mesh& mesh, const Matrix4& placement) {
                                    const MeshData& data = mesh.Data();
                                    for (size_t i = 0; i < data.Colors.size(); ++i) {
                                        if (!isKerb(data.Colors[i])) continue;
                                        const Vector3 position = placement.TransformPoint(data.Positions[i]);
                                        const float distance = road->DistanceAt(position);
                                        const RoadPoint point = road->PointAt(distance);
                                        const bool isLeft = Dot(position - point.Position, point.Right) < 0;
                                        // The left wall ends and the right wall begins at 40 m, so
                                        // left kerbs belong after that point and right kerbs
                                        // before it. A metre either way is allowed for the join.
                                        EXPECT_FALSE(isLeft ? distance < 39 : distance > 41)
                                            << "a kerb beside a wall at " << distance << " m";
                                        ++(isLeft ? left : right);
                                    }
                                });
    }
    // Without kerbs on both sides the check above would never have run for one of them.
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(RoadTest, PlacesThingsByDistanceAndAgainWhenItIsRebuilt) {
    const Ref<Road> road = SpawnStuntRoad(R"([
              {name: Sign, on_road: {distance: 10, across: 1, offset: 2, height: 3, yaw: 90}},
              {name: Gate, on_road: {distance: -5, fit_width: 12}},
              {name: Row, along_road: {template: test/marker, from: Jump, distance: -2, every: 10, count: 5}}])");
    const Transform& sign = Named("Sign")->GetTransform();
    // The road heads along +x from (100, 20, 0), so its right is -z. The sign is 10 m along, 3 m
    // up, and 6 m to the edge plus 2 m beyond it, 8 m to the right. Its own yaw of 90 then turns
    // it to face -z.
    EXPECT_LT(Distance(sign.Position(), {110, 23, -8}), 1e-3f);
    EXPECT_LT(Distance(sign.Forward(), Vector3::Back), 1e-3f);
    // The last segment is 18 m wide, and a gate made for 12 m is stretched by 18 / 12.
    EXPECT_FLOAT_EQ(Named("Gate")->GetTransform().LocalScale().x, 1.5f);
    // The row starts 2 m before the jump, at 95.1 m, and its third copy at 115.1 m falls in the
    // gap between 109.1 and 124.1. The other 2 transforms are there even when no copy is made.
    EXPECT_EQ(Named("Row")->FindAllInChildren<Transform>().size(), 2 + 4u) << "one of the five is over the gap";

    road->Segments.back().Length += 40;
    road->Refresh(true);
    RunFrames();
    // A negative distance counts from the end, so the gate must have moved along with the longer
    // road.
    EXPECT_NEAR(road->DistanceAt(Named("Gate")->GetTransform().Position()), road->Length() - 5, 0.01f);
    EXPECT_TRUE(Probe(road->PointAt(road->Length() - 5), 1));
    // Inactive objects are counted too, since colliders or copies of the old road that were only
    // switched off would otherwise go unseen.
    EXPECT_EQ(road->FindAllInChildren<Collider>(Inactive::Include).size(), 3u);
    EXPECT_EQ(Named("Row")->FindAllInChildren<Transform>(Inactive::Include).size(), 2 + 4u);
}

TEST_F(RoadTest, RefreshAlwaysReportsOnALaterFrame) {
    const Ref<Road> road = SpawnStuntRoad();
    int reports = 0;
    road->RefreshFinished.Add({road, [&] { ++reports; }});
    road->Refresh();
    // Nothing may be reported from within the call, so that a caller can rely on its own code
    // after Refresh running first.
    EXPECT_EQ(reports, 0);
    RunFrames(2);
    EXPECT_EQ(reports, 1);

    // A refresh that fails must report as well, or whoever waits for it would wait forever.
    road->Segments.clear();
    road->Refresh(true);
    RunFrames(2);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(TookError("at least one segment"));
}

TEST_F(RoadTest, ASegmentThatMakesNoRoadIsRefusedAtItsOwnLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{radius: 0, turn: 45}", "test/bad.yaml:7: road segment 2 needs a length of at least 0.5 m"},
        {"{radius: 2, turn: 90}", "test/bad.yaml:7: road segment 2 turns too tightly for its width"},
        {"{length: 20, radius: 30, turn: 10}", "test/bad.yaml:7: road segment 2 has both a length and a radius"},
        {"{length: 20, width: 0}", "test/bad.yaml:7: width: 0 is not within 1 to 200"},
    };
    for (const auto& [segment, refusal] : cases) {
        SCOPED_TRACE(segment);
        WriteContent("test/bad.yaml", fmt::format("name: A\nroad:\n  style: test/style\n  width: 12\n  segments:\n"
                                                  "    - {{length: 20}}\n    - {}\n",
                                                  segment));
        EXPECT_FALSE(Content::Load<SceneObject>("test/bad"));
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith(refusal)));
        RunFrames();
    }
    WriteContent("test/bad.yaml", "name: A\nroad:\n  style: test/style\n  width: 0\n  segments: [{length: 20}]\n");
    EXPECT_FALSE(Content::Load<SceneObject>("test/bad"));
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::StartsWith("test/bad.yaml:4: width: 0 is not within 1 to 200")));
}

TEST_F(RoadTest, APlaceOffItsRoadOrASegmentNameThatCannotBeReachedIsRefusedAsTheFileLoads) {
    // What is changed in the level below | the refusal, at the line of the change.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  - {name: Lost, on_road: 900}", "test/bad.yaml:8: 'Lost' is placed at 900 m on a road of 70 m"},
        {"  - {name: Lost, on_road: {from: Jump, distance: -51}}", "test/bad.yaml:8: 'Lost' is placed at -51 m"},
        {"  - {name: Lost, on_road: -100000}", "test/bad.yaml:8: 'Lost' is placed at -99930 m"},
        {"  - {name: Lost, on_road: {from: Bridge}}", "test/bad.yaml:8: 'Lost': the road has no segment 'Bridge'"},
        {"  - {name: Row, along_road: {template: test/marker, from: Bridge}}", "test/bad.yaml:8: 'Row': the road"},
        {"  - {name: Row, along_road: {template: test/marker, distance: 71}}",
         "test/bad.yaml:8: 'Row' is placed at 71"},
        {"  - {name: Holder, children: [{name: Deep, on_road: 900}]}", "test/bad.yaml:8: 'Deep' is placed at 900 m"},
        {"    - {length: 20, name: Jump}", "test/bad.yaml:6: road segment 2: two segments are named 'Jump'"},
        {"    - {length: 20, name: end}", "test/bad.yaml:6: road segment 2: a segment cannot be named 'end'"},
    };
    for (const auto& [change, refusal] : cases) {
        SCOPED_TRACE(change);
        const bool isSegment = change.starts_with("    ");
        WriteContent("test/bad.yaml",
                     fmt::format("name: A\nroad:\n  style: test/style\n  segments:\n"
                                 "    - {{length: 50, name: Jump}}\n{}\nchildren:\n{}\n",
                                 isSegment ? change : "    - {length: 20}",
                                 isSegment ? "  - {name: Fine, on_road: {from: Jump, distance: 5}}" : change));
        EXPECT_FALSE(Content::Load<SceneObject>("test/bad"));
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith(refusal)));
        RunFrames();
    }
    // Both ends of an open road, and any distance on a closed one, are on it.
    WriteContent("test/good.yaml", R"(
        name: A
        road: {style: test/style, segments: [{length: 50, name: Jump}, {length: 20}]}
        children:
          - {name: Start, on_road: {from: Jump}}
          - {name: End, on_road: {from: end}}
          - {name: Last, on_road: -70}
          - {name: Loop, road: {style: test/style, closed: true, segments: [{radius: 30, turn: 180}, {radius: 30, turn: 180}]},
             children: [{name: Round, on_road: 500}]})");
    // Last counts back 70 m from the end and lands exactly on the start. The loop is 60 pi or
    // 188.5 m round, so 500 m is more than two laps and is wrapped, not refused.
    EXPECT_TRUE(Content::Load<SceneObject>("test/good")) << testing::PrintToString(TakeErrors());
}

TEST_F(RoadTest, FaultsInContentAreReported) {
    WriteContent("test/empty.yaml", "name: A\nroad: {style: test/style, segments: [{length: 0}]}");
    EXPECT_FALSE(Content::Load<SceneObject>("test/empty"));
    EXPECT_TRUE(TookError("empty.yaml:2: road segment 1 needs a length"));

    WriteContent("test/lava.yaml", "road: {style: test/style, segments: [{length: 9, surface: lava}]}");
    EXPECT_FALSE(Content::Load<SceneObject>("test/lava"));
    EXPECT_TRUE(TookError("no surface 'lava'"));
    EXPECT_TRUE(TookError("has faults"));

    // A place off the road is refused as its file loads (see above); a road changed in play can still leave one off.
    const Ref<Road> road = SpawnStuntRoad("[{name: Late, on_road: -130}, {name: Named, on_road: {from: Jump}}]");
    // Without the sand the road shrinks from 184.1 to 124.1 m, so -130 goes from a place at 54.1 m
    // to one 5.9 m before the start, reported as -6.
    road->Segments.pop_back();
    road->Segments.back().Name = "Gap";
    // Segment 2 is the jump; with its name gone, the child placed from it has nothing to refer to.
    road->Segments[2].Name.clear();
    road->Refresh(true);
    RunFrames();
    EXPECT_TRUE(TookError("'Late' is placed at -6 m"));
    EXPECT_TRUE(TookError("no segment 'Jump'"));
}

TEST_F(RoadTest, FixturesAreCountedFromAFarOffStartAndSupportsAndCopiesHaveABudget) {
    const Ref<RoadStyle> style = Content::Load<RoadStyle>("themes/coast/road");
    const RoadSegment segments[] = {{.Length = 300}};
    const RoadLayout layout{CentreLine(segments, 12, false), {{.Solid = true}}};
    // Replaces the style's fixtures on each call with a single one, so the results differ only by
    // where it starts.
    const auto placesFrom = [&](float first) {
        style->Fixtures = {{.Model = style->Chevron, .Every = 44, .First = first}};
        std::vector<Vector3> places;
        for (const PlacedFixture& fixture : PlaceRoadFixtures(layout, *style))
            places.push_back(fixture.Placement.Position());
        return places;
    };
    // -1e10 + 227,272,728 * 44 = 32, and an even count of steps leaves it on the side it began on.
    const std::vector<Vector3> places = placesFrom(32);
    // 32, 76 and so on in steps of 44 up to 296, on a road of 300 m.
    EXPECT_EQ(places.size(), 7u);
    // Floats near 1e10 are 1024 apart, so adding 44 to one gives the same number back. The first
    // place on the road has to be calculated, as a loop that stepped towards it would never
    // arrive.
    EXPECT_EQ(placesFrom(-1e10f), places);
    EXPECT_TRUE(placesFrom(1e10f).empty());

    // A millionth of a metre between supports would ask for some 300 million of them.
    EXPECT_THROW(PlanSupports(layout.Line, 1e-6f), std::length_error);
    EXPECT_EQ(PlanSupports(layout.Line, 26).size(), 12u);

    std::string hundred = "name: Crowd\nchildren: [{}";
    // Starts at 1 because the list already holds one child. With its root, each copy of the crowd
    // is 101 objects.
    for (int child = 1; child < 100; ++child) hundred += ", {}";
    WriteContent("test/crowd.yaml", hundred + "]");
    SpawnStuntRoad("[{name: Crowds, along_road: {template: test/crowd, every: 0.5}}]");
    // Every 0.5 m on 184.1 m makes 369 places, the one at 0 included, and 369 * 101 = 37269.
    // Places over the gap are part of this estimate.
    EXPECT_TRUE(TookError("'Crowds' would make 37269 objects along the road; it can make at most 20000"));
    EXPECT_EQ(Named("Crowds")->FindAllInChildren<Transform>().size(), 2u);

    // Rows each within the budget, which together would go past it.
    SpawnStuntRoad(
        "[{name: A, along_road: {template: test/crowd, every: 2}}, {name: B, along_road: {template: "
        "test/crowd, every: 2}}, {name: C, along_road: {template: test/crowd, every: 2}}]");
    // Each row is estimated at 93 * 101 = 9393 objects. Eight places fall in the gap, so A and B
    // really make 85 * 101 = 8585 each, 17170 together, and C would take the sum past 20000.
    EXPECT_TRUE(TookError("'C' would make 9393 objects along the road beside the 17"));
    EXPECT_GT(Named("B")->FindAllInChildren<Transform>().size(), 8000u);
    EXPECT_EQ(Named("C")->FindAllInChildren<Transform>().size(), 2u);
}

TEST_F(RoadTest, SharpBendsAreSignedOnTheirOutsideAndGentleOnesNotAtAll) {
    const Ref<RoadStyle> style = Content::Load<RoadStyle>("themes/coast/road");
    // Leaves only the signs that the bends themselves call for.
    style->Fixtures.clear();
    const auto signsFor = [&](float radius) {
        const RoadSegment segments[] = {{.Length = 100}, {.Radius = radius, .Turn = 60}};
        return PlaceRoadFixtures({CentreLine(segments, 12, false), {{.Solid = true}, {.Solid = true}}}, *style);
    };
    EXPECT_TRUE(signsFor(300).empty());

    const std::vector<PlacedFixture> signs = signsFor(40);
    ASSERT_GT(signs.size(), 3u);
    EXPECT_EQ(signs[0].Model, style->BendSign);
    // The bend starts at z = 100, so the first sign must warn at least 20 m ahead of it.
    EXPECT_LT(signs[0].Placement.Position().z, 80);
    for (const PlacedFixture& sign : signs) {
        // The bend turns around (40, 0, 100) with its middle 40 m and its outer edge 46 m from
        // there, so a sign on the inside would be far too close.
        EXPECT_GT(Distance(sign.Placement.Position(), {40, 0, 100}), 45);
        // A negative determinant means that the placement flips the model over, which no rotation
        // can do.
        EXPECT_LT(sign.Placement.Determinant(), 0) << "mirrored, to point right";
    }
}

}  // namespace
}  // namespace engine
