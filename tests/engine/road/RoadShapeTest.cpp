/*
 * Checks the geometry of roads and of the ground beneath them without a scene or physics. Lists of
 * segments are turned into centre lines, whose points are compared with values worked out by hand
 * from lengths, turns and climbs. The same lines then feed the planning of supports and the
 * building of ground, which must stay below the road and meet the ground of a neighbouring tile. A
 * positive turn goes right, angles are in degrees, and an open road starts at the origin heading
 * along +z.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/landscape/Ground.h"
#include "engine/road/CentreLine.h"
#include "engine/road/RoadSupports.h"

namespace engine {
namespace {

using Segments = std::vector<RoadSegment>;

// The turns cancel out and the climbs add up to 14 + 25 - 45 = -6, which makes the end easy to
// check.
const Segments Mountain = {{.Length = 60},
                           {.Radius = 30, .Turn = 180, .Climb = 14, .Bank = 20},
                           {.Length = 150, .Climb = 25, .Width = 7},
                           {.Radius = 25, .Turn = -180, .Bank = 15},
                           {.Length = 120, .Climb = -45}};

// Straight on to z = 100, then three quarters of a circle to the right, which ends at (40, 60)
// heading along -x. The last straight so crosses over the first at x = 0, z = 60, which is 60 m
// along the lower leg and 140 + 60 pi, about 328 m, along the upper.
const Segments Flyover = {{.Length = 100}, {.Radius = 40, .Turn = 270, .Climb = 12}, {.Length = 100}};

// The straights differ by 8 m, so the last bend ends 8 m behind the start and the closed line has
// to take up the difference.
const Segments Oval = {{.Length = 100},
                       {.Radius = 40, .Turn = 180, .Climb = 3, .Bank = 12},
                       {.Length = 108},
                       {.Radius = 40, .Turn = 180, .Climb = -3, .Bank = 12}};

// Compares points half a metre apart. The tightest bend here, of radius 25, turns 0.5 / 25 rad or
// 1.15 degrees in a step, which leaves little of the 1.4 for banking and climbing. Going from
// straight to a radius of 30 changes the curvature by 0.033, so at 0.003 a step it must be spread
// over at least a dozen steps. A failed ASSERT leaves only this function, not the test that called
// it.
void ExpectSmooth(const CentreLine& line) {
    for (float distance = 0; distance < line.Length(); distance += 0.5f) {
        const RoadPoint a = line.At(distance);
        const RoadPoint b = line.At(distance + 0.5f);
        ASSERT_LT(Angle(a.Rotation(), b.Rotation()), 1.4f) << distance;
        ASSERT_LT(Distance(a.Position, b.Position), 0.6f) << distance;
        ASSERT_NEAR(a.Width, b.Width, 0.15f) << distance;
        ASSERT_NEAR(a.Curvature, b.Curvature, 0.003f) << distance;
    }
}

TEST(CentreLineTest, EasesEveryJoinAndStillEndsAtTheSumOfItsTurnsAndClimbs) {
    const CentreLine line(Mountain, 12, false);
    ExpectSmooth(line);

    // Halfway round the first bend, which is 30 pi long: a quarter turn to the right from +z faces
    // +x.
    const RoadPoint inBend = line.At(60 + 15 * Pi);
    EXPECT_NEAR(inBend.Curvature, 1 / 30.0f, 1e-4f);
    EXPECT_NEAR(inBend.Forward.WithY(0).Normalized().x, 1, 1e-3f);
    EXPECT_NEAR(inBend.Right.y, -std::sin(20 * Deg2Rad), 0.01f) << "a right bend dips to the right";
    // Segment 3 is banked by 15 degrees, and sin 15 is 0.26. The same sign of bank leans either
    // bend towards its inside.
    EXPECT_GT(line.Points(3)[40].Right.y, 0.2f) << "and a left bend to the left";

    // An open line holds any distance past its end to the last point, here at 60 + 30 pi + 150 +
    // 25 pi + 120.
    const RoadPoint end = line.At(1e6f);
    EXPECT_NEAR(end.Distance, 330 + 55 * Pi, 0.01f);
    EXPECT_NEAR(end.Position.y, -6, 1e-3f);
    EXPECT_NEAR(end.Forward.x, 0, 1e-4f);
}

TEST(CentreLineTest, RampKeepsItsAngleToASharpLipWhateverFollowsTheGap) {
    const Segments segments = {{.Length = 50},
                               {.Length = 12, .Ramp = 15},
                               {.Length = 20, .Climb = -4, .Gap = true},
                               {.Length = 50, .Bank = 20}};
    const CentreLine line(segments, 12, false);

    const RoadPoint lip = line.Points(1).back();
    EXPECT_NEAR(Angle(lip.Forward, Vector3::Forward), 15, 0.05f);
    // The ramp is 12 m long but rises only as much as 8 m at its full slope, 2.14 m, because its
    // foot curves up from the flat.
    EXPECT_NEAR(lip.Position.y, 8 * std::tan(15 * Deg2Rad), 1e-3f);
    // The bank of the segment past the gap must not show at the lip, and the ramp must not begin
    // to rise before its own start at 50 m.
    EXPECT_NEAR(lip.Right.y, 0, 1e-4f);
    EXPECT_NEAR(line.At(49).Position.y, 0, 1e-4f);
    EXPECT_TRUE(line.At(70).Gap);

    // The landing has its full bank from its first point, with no easing across the gap.
    const RoadPoint landing = line.Points(3).front();
    EXPECT_NEAR(landing.Position.y, lip.Position.y - 4, 1e-3f);
    EXPECT_NEAR(Angle(landing.Up, Vector3::Up), 20, 0.05f);
}

TEST(CentreLineTest, CircuitClosesSmoothlyAndIsSearchedAcrossItsSeam) {
    const CentreLine line(Oval, 12, true);
    ExpectSmooth(line);
    EXPECT_LT(Distance(line.At(-5).Position, line.At(line.Length() - 5).Position), 1e-3f);
    // Both searches start 3 m to one side of the seam for a place 4 m to the other, so they must
    // step across it, and they return a distance within the lap.
    EXPECT_NEAR(line.Nearest(line.At(4).Beside(3, 1), line.Length() - 3, 20), 4, 0.2f);
    EXPECT_NEAR(line.Nearest(line.At(-4).Position, 3, 20), line.Length() - 4, 0.01f);
}

TEST(CentreLineTest, WhereTheRoadCrossesItselfAHintPicksTheLevelAndNoSupportBlocksIt) {
    const CentreLine line(Flyover, 12, false);
    const Vector3 aboveCrossing(0, 9, 60);
    // The point is 9 m above the lower leg and about 3 m below the upper, so without a hint the
    // upper one is nearer. The hint limits the search to 20 m around 55.
    EXPECT_GT(line.Nearest(aboveCrossing), 300);
    EXPECT_NEAR(line.Nearest(aboveCrossing, 55, 20), 60, 0.1f);

    const std::vector<RoadPoint> supports = PlanSupports(line, 5);
    EXPECT_GT(supports.size(), 60u);
    // From 300 m on the road is on its upper straight, where x is the distance from the middle of
    // the road below.
    for (const RoadPoint& support : supports) EXPECT_TRUE(support.Distance < 300 || std::abs(support.Position.x) > 8);
}

TEST(CentreLineTest, SaysWhySegmentsMakeNoRoad) {
    // NAN compares false with any limit, so it has a case of its own. The last circuit does turn
    // full circle, but it comes out 80 m past its start.
    const struct {
        Segments Road;
        bool Closed;
        const char* Fault;
    } cases[] = {
        {{}, false, "at least one segment"},
        {{{.Length = 10}, {}}, false, "segment 2 needs a length"},
        {{{.Length = NAN}}, false, "needs a length"},
        {{{.Length = Infinity}}, false, "20 km"},
        {{{.Radius = 5, .Turn = 90}}, false, "too tightly"},
        {{{.Length = 10, .Climb = 1, .Ramp = 10}}, false, "is a ramp"},
        {{{.Radius = 50, .Turn = 350}}, true, "whole circles"},
        {{{.Length = 80}, {.Radius = 50, .Turn = 360}}, true, "80 m ahead"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { CentreLine(test.Road, 12, test.Closed); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(test.Fault)));
    }
}

const GroundShape Canyon{.Clearance = 4, .Level = 6, .Follow = 1, .Hills = 150, .HillsFrom = 0, .HillsTo = 30};

// True if the place is on the same side of all three edges. A place on an edge counts as covered,
// so none is lost between neighbours, but a triangle wound the other way would cover nothing
// inside it.
bool Covers(const Ground::Triangle& triangle, Vector2 place) {
    for (int i = 0; i < 3; ++i) {
        const Vector2 corner = triangle.Corners[i].XZ();
        if (Cross(triangle.Corners[(i + 1) % 3].XZ() - corner, place - corner) > 0) return false;
    }
    return true;
}

TEST(GroundTest, LiesUnderAllOfTheRoadAndNeverTouchesIt) {
    for (const Segments& segments : {Mountain, Flyover}) {
        const CentreLine line(segments, 12, false);
        std::vector<Ground::Triangle> near;
        for (const Ground::Patch& patch : Ground(line, Canyon, 7, false).Patches())
            std::ranges::copy_if(patch, std::back_inserter(near),
                                 [](const auto& each) { return each.RoadDistance < 30; });

        for (const RoadPoint& point : line.Points()) {
            for (const float side : {-0.5f, 0.5f}) {
                const Vector3 edge = point.Beside(side * point.Width);
                const auto below =
                    std::ranges::find_if(near, [&](const auto& each) { return Covers(each, edge.XZ()); });
                ASSERT_NE(below, near.end()) << point.Distance;
                // A flat triangle is nowhere higher than its highest corner, so testing the
                // corners covers the ground under the edge as well.
                for (const Vector3 corner : below->Corners) ASSERT_LT(corner.y, edge.y - 1) << point.Distance;
            }
        }
    }
}

TEST(GroundTest, TilesOfDifferentRoadsMeetWithoutASeam) {
    // Collects the heights of the row of corners that runs across the end of the road, by their
    // distance to the side of it. The comparison of z is exact because the corners on a tile's
    // border must lie exactly on it.
    const auto edgeAt = [](const CentreLine& line, uint32_t seed, float distance) {
        const Vector3 origin = line.At(distance).Position;
        std::map<int, float> heights;
        for (const Ground::Patch& patch : Ground(line, GroundShape{.SeaSide = -1}, seed, true).Patches())
            for (const Ground::Triangle& triangle : patch)
                for (const Vector3 corner : triangle.Corners)
                    if (corner.z == origin.z) heights[RoundToInt(corner.x - origin.x)] = corner.y;
        return heights;
    };
    // Turns and climbs cancel, so the road leaves level and heading as it came, but shifted
    // sideways. That is why the row is measured from the road and not from the world's origin.
    const Segments swerve = {{.Length = 20},
                             {.Radius = 60, .Turn = 50, .Climb = 6},
                             {.Radius = 60, .Turn = -50, .Climb = -6},
                             {.Length = 20}};
    const auto leaving = edgeAt(CentreLine(swerve, 12, false), 1, Infinity);
    EXPECT_GT(leaving.size(), 60u);
    // Road and seed both differ, yet the heights must be exactly equal: at its border the ground
    // may depend on neither.
    EXPECT_EQ(leaving, edgeAt(CentreLine(Segments{{.Length = 90}}, 12, false), 2, 0));

    EXPECT_THROW(Ground(CentreLine(Flyover, 12, false), {}, 0, true), std::invalid_argument);
}

}  // namespace
}  // namespace engine
