/*
 * Spawns whole levels in five themes and checks that the land around the road holds together:
 * there is ground beside it, scenery keeps clear of it, and what looks solid is solid. The test
 * parameter names a theme, which gives the level template and its land and road styles. The
 * solidity test works out the scenery and fixtures a second time and casts rays at the spawned
 * level's colliders, so its inputs have to match those the level was built from. Two smaller
 * groups check that oversized backdrops are refused on reading and that scatter rules draw on a
 * common budget.
 */
#include "engine/content/Content.h"
#include "engine/landscape/Scatterer.h"
#include "engine/math/Hash.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/road/Road.h"
#include "engine/road/RoadFixtures.h"
#include "engine/road/RoadStyle.h"
#include "support/PlainRoadsTest.h"

namespace engine {
namespace {

class ThemeTest : public test::PlainRoadsTest, public testing::WithParamInterface<const char*> {
protected:
    // Lays the same road in whichever theme is under test. Its length is 120 + 35 pi + 150 + 30
    // pi, about 474 m.
    Ref<Road> SpawnLevel() {
        // Only the first line goes through fmt::format. The raw string has braces of its own,
        // which format would take for replacement fields.
        return Spawn(fmt::format("template: themes/{}\n", GetParam()) + R"(
road:
  segments: [{length: 120}, {radius: 35, turn: 180, climb: 10}, {length: 150, width: 20}, {radius: 60, turn: -90}]
)")
            ->Find<Road>();
    }
};

TEST_P(ThemeTest, WhatLeavesTheRoadComesDownOnGround) {
    const Ref<Road> road = SpawnLevel();
    for (float distance = 0; distance < road->Length(); distance += 15) {
        // The stretch with a stated width is 20 m across, 10 m to either side, so 14 m out is past
        // its edge.
        for (const float offset : {-14.0f, 14.0f}) {
            const auto hit = Physics::Raycast(road->PointAt(distance).Beside(offset), Vector3::Down, 40);
            ASSERT_TRUE(hit) << distance;
            EXPECT_THAT(hit->Collider->ObjectName(), testing::AnyOf("ground", "solids")) << "or what stands on it";
        }
    }
}

TEST_P(ThemeTest, SceneryIsTheSameEveryTimeAndNoneReachesOverTheRoad) {
    const CentreLine& line = SpawnLevel()->Line();
    const Ref<LandscapeStyle> style = Content::Load<LandscapeStyle>(fmt::format("themes/{}/land", GetParam()));
    // Ground, patches and scatterer are built anew on each call with the same seed, so the second
    // run can agree with the first only if the result depends on nothing else.
    const auto scatter = [&] {
        const Ground ground(line, style->Shape, 5, false);
        const std::vector<Ground::Patch> patches = ground.Patches();
        Scatterer scatterer(ground, patches, true, 5);
        std::vector<ScatteredThing> all;
        for (const ScatterRule& rule : style->Scatter)
            std::ranges::copy(scatterer.Scatter(rule), std::back_inserter(all));
        return all;
    };
    const std::vector<ScatteredThing> things = scatter();
    // An empty scatter would pass the comparison and the loop below without testing anything.
    EXPECT_GT(things.size(), 100u);
    EXPECT_TRUE(std::ranges::equal(things, scatter(), {}, &ScatteredThing::Placement, &ScatteredThing::Placement));

    for (const ScatteredThing& thing : things) {
        // The thing's own place on the line serves as the hint for its vertices, so each of them
        // is searched for only near there and not along the whole road.
        const float distance = line.Nearest(thing.Placement.Position());
        for (const Vector3 vertex : thing.Model->Vertices()) {
            const Vector3 place = thing.Placement.TransformPoint(vertex);
            const RoadPoint point = line.At(line.Nearest(place, distance, 10));
            const Vector3 away = place - point.Position;
            // A vertex fails if it is above the road by less than 7 m and within half the width
            // plus 0.5 m of the centre, which is 10.5 m on the 20 m stretch. Branches higher than
            // that may hang over.
            ASSERT_FALSE(away.y > 0 && away.y < 7 && away.XZ().Length() < point.Width / 2 + 0.5f)
                << thing.Model->AssetPath() << " at " << away.y << " m";
        }
    }
}

// Each is felt for from just above the top of its box, where nothing else can be in the way but another solid.
TEST_P(ThemeTest, TrunksRocksBuildingsAndThePostsOfSignsAreSolid) {
    const Ref<Road> road = SpawnLevel();
    const Ref<LandscapeStyle> style = Content::Load<LandscapeStyle>(fmt::format("themes/{}/land", GetParam()));
    // The seed has to be the one the level itself scattered with, or the rays below would look for
    // things where none were put. With this road the length adds 474.
    const uint32_t seed = MixBits(0) + uint32_t(RoundToInt(road->Length()));
    const Ground ground(road->Line(), style->Shape, seed, false);
    const std::vector<Ground::Patch> patches = ground.Patches();
    Scatterer scatterer(ground, patches, style->Paint.Water.has_value(), seed);
    int solids = 0;
    for (const ScatterRule& rule : style->Scatter) {
        for (const ScatteredThing& thing : scatterer.Scatter(rule)) {
            // Kinds without a solid box give null and are passed over.
            const SolidBox* solid = rule.SolidOf(thing.Kind);
            if (!solid) continue;
            // Worked out in the thing's own space, then placed. A box 2 m high centred at 1 m is
            // probed from 1 + 1 + 0.3 = 2.3 m, so the 1 m ray soon meets its top.
            const Vector3 top =
                thing.Placement.TransformPoint(solid->Center + Vector3::Up * (solid->Size.y / 2 + 0.3f));
            const auto hit = Physics::Raycast(top, Vector3::Down, 1);
            ASSERT_TRUE(hit) << thing.Model->AssetPath() << " at " << top.x << ", " << top.z;
            EXPECT_EQ(hit->Collider->ObjectName(), "solids") << thing.Model->AssetPath();
            ++solids;
        }
    }
    EXPECT_GT(solids, 20);

    const Ref<RoadStyle> roadStyle = Content::Load<RoadStyle>(fmt::format("themes/{}/road", GetParam()));
    // One stretch for each of the four segments in SpawnLevel; a segment added there needs one
    // here.
    const RoadLayout layout{road->Line(), std::vector<RoadStretch>(4, {.Solid = true})};
    const std::vector<PlacedFixture> fixtures = PlaceRoadFixtures(layout, *roadStyle);
    ASSERT_GT(fixtures.size(), 5u);
    for (const PlacedFixture& fixture : fixtures) {
        const Vector3 post = fixture.Placement.TransformPoint(roadStyle->FixturePost.Center);
        const Vector3 outward = fixture.Placement.TransformVector(Vector3::Right).WithY(0).Normalized();
        // The ray starts half a metre to one side of the post's centre and ends at the centre, so
        // it finds the post itself and not a wall further out.
        const auto hit = Physics::Raycast(post - outward * 0.5f, outward, 0.5f);
        ASSERT_TRUE(hit) << fixture.Model->AssetPath() << " at " << post.x << ", " << post.z;
        EXPECT_EQ(hit->Collider->ObjectName(), "walls");
    }
}

using BackdropTest = test::PlainRoadsTest;

TEST_F(BackdropTest, RowsThatWouldTakeTooManyTrianglesAreRefusedAsTheyAreRead) {
    constexpr const char* TooManyTriangles = "the rows up to row 1 could take";
    // Rows 1 and 3 have values that pass one by one but add up to too many triangles. Rows 2 and 4
    // fail earlier, at the range of a single field.
    const std::pair<const char*, const char*> rows[] = {
        {"{Shape: Towers, Count: 90, Height: [80, 90], Spread: 0.2, Accent: \"#ffffff\"}", TooManyTriangles},
        {"{Shape: Towers, Count: 1, Height: [1e30, 1e30], Accent: \"#ffffff\"}", "Height: 1e+30 is not within"},
        {"{Shape: Peaks, Count: 100000}", TooManyTriangles},
        {"{Shape: Peaks, Count: 2000000000}", "Count: 2000000000 is not within"},
    };
    int file = 0;
    for (const auto& [row, error] : rows) {
        const std::string path = fmt::format("test/sky{}", ++file);
        // Doubled braces come out as single ones. The row lands on the second line of the file,
        // hence the 2 in the expected error.
        WriteContent(path + ".yaml", fmt::format("name: Sky\ncomponents: [Backdrop: {{Rows: [{}]}}]", row));
        EXPECT_FALSE(Content::Load<SceneObject>(path)) << row;
        EXPECT_TRUE(TookError(fmt::format("{}.yaml:2: {}", path, error))) << row;
        EXPECT_TRUE(TookError("has faults")) << row;
    }
}

using ScatterTest = test::PlainRoadsTest;

TEST_F(ScatterTest, TheRulesOfALandscapeShareOneBudgetOfTries) {
    const Ref<Road> road = Spawn("template: themes/coast\nroad: {segments: [{length: 400}]}\n")->Find<Road>();
    const Ref<LandscapeStyle> style = Content::Load<LandscapeStyle>("themes/coast/land");
    const Ground ground(road->Line(), style->Shape, 5, false);
    const std::vector<Ground::Patch> patches = ground.Patches();
    Scatterer scatterer(ground, patches, false, 5);
    // A copy, so the extreme values set here stay out of the loaded style.
    ScatterRule rule = style->Scatter.front();
    rule.Density = 2000;
    rule.Distance = {0, 400};
    rule.Height = {-1000, 1000};
    rule.Radius = 1;
    // One such rule is within the budget, and a list of them would multiply the work.
    EXPECT_GT(scatterer.Scatter(rule).size(), 1000u);
    // The scatterer keeps count between calls, so the tries of the call above are already spent.
    // Which of the ten calls throws does not matter.
    EXPECT_THROW(for (int rules = 0; rules < 10; ++rules) scatterer.Scatter(rule), std::length_error);
}

// A theme added here needs its level template and its land and road styles in the content.
INSTANTIATE_TEST_SUITE_P(Each, ThemeTest, testing::Values("coast", "desert", "forest", "snow", "city"));

}  // namespace
}  // namespace engine
