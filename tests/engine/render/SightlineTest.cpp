#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sightline.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SightlineTest = test::EngineTest;

// A drawn cube of 2 m at z = 10, a batch with a post of 1 x 6 x 0.2 m (made of one turned across) at z = 20, a slab
// lying at z = 30 and a cube turned inside out by a mirroring placement at x = 10, and a drawn cube on the vehicles'
// layer at z = 40. None of them collides. A cube at x = 20 is drawn from both sides.
TEST_F(SightlineTest, ALineMeetsWhatIsDrawnWithoutColliders) {
    LoadScene(R"(
        - {name: Box, position: [0, 0, 10], scale: [2, 2, 2], components: [MeshRenderer: 'primitives#cube']}
        - {name: Props}
        - {name: Car, layer: Vehicle, position: [0, 0, 40], components: [MeshRenderer: 'primitives#cube']}
        - {name: Open, position: [20, 0, 0], scale: [2, 2, 2], components: [MeshRenderer: 'primitives#cube']})");
    const Ref<Mesh> cube = Content::Load<Mesh>("primitives#cube");
    MeshBatch& batch = *Named("Props")->Add<MeshBatch>();
    batch.Add(cube, Matrix4::FromTRS({1, 0, 20}, Quaternion::FromEuler(0, 90, 0), {0.2f, 6, 1}));
    batch.Add(cube, Matrix4::FromTRS({0, -1, 30}, Quaternion::Identity, {8, 0.2f, 8}));
    batch.Add(cube, Matrix4::FromTRS({10, 0, 0}, Quaternion::Identity, {-2, 2, 2}));
    const Ref<Renderer> open = Named("Open")->Find<Renderer>();
    const Ref<Material> bothSides = Content::Create<Material>(open);
    bothSides->DoubleSided = true;
    open->SetMaterials({bothSides});
    RunFrames(1);

    const LayerMask all = LayerMask::All();
    const LayerMask scenery = ~LayerMask::Only(*Layers::Find("Vehicle"));
    const SightFilter aboveTheSlab = [](const DrawnHit& hit) { return hit.Point.y > -1; };
    struct Case {
        const char* what;
        Vector3 from;
        Vector3 to;
        LayerMask layers;
        const char* except;
        SightFilter lookPast;
        std::optional<float> distance;  // m from the start, or none where nothing is met
        Vector3 normal;
        bool behind = false;  // met on the side that is not drawn
    };
    const Case cases[] = {
        {"a face ahead", {0, 0, 0}, {0, 0, 50}, all, nullptr, {}, 9, Vector3::Back},
        {"the far face from inside", {0, 0.5f, 10}, {0, 0.5f, 0}, all, nullptr, {}, 1, Vector3::Forward, true},
        {"short of it", {0, 0, 0}, {0, 0, 8.9f}, all, nullptr, {}, std::nullopt, {}},
        {"beside it", {1.2f, 0, 0}, {1.2f, 0, 15}, all, nullptr, {}, std::nullopt, {}},
        {"what is left out", {0, 0, 0}, {0, 0, 15}, all, "Box", {}, std::nullopt, {}},
        {"a turned post", {-5, 2, 20}, {5, 2, 20}, all, nullptr, {}, 5.5f, Vector3::Left},
        {"past the post's top", {-5, 3.1f, 20}, {5, 3.1f, 20}, all, nullptr, {}, std::nullopt, {}},
        {"the slab's top", {0, 5, 25}, {0, -5, 35}, all, nullptr, {}, 8.34f, Vector3::Up},
        {"looked past, to its bottom", {0, 5, 25}, {0, -5, 35}, all, nullptr, aboveTheSlab, 8.63f, Vector3::Up, true},
        {"the vehicles' layer", {0, 0, 35}, {0, 0, 45}, all, nullptr, {}, 4.5f, Vector3::Back},
        {"without the vehicles' layer", {0, 0, 35}, {0, 0, 45}, scenery, nullptr, {}, std::nullopt, {}},
        {"a mirrored face from outside", {10, 0, -5}, {10, 0, 5}, all, nullptr, {}, 4, Vector3::Back},
        {"a mirrored face from inside", {10, 0.5f, 0}, {10, 0.5f, -5}, all, nullptr, {}, 1, Vector3::Forward, true},
        {"a face drawn both sides, from inside", {20, 0.5f, 0}, {20, 0.5f, -5}, all, nullptr, {}, 1, Vector3::Forward},
    };
    for (const Case& each : cases) {
        const Ray ray{each.from, (each.to - each.from).Normalized()};
        const SceneObject* except = each.except ? Named(each.except).Get() : nullptr;
        const std::optional<DrawnHit> hit =
            FirstDrawnAlong(ray, Distance(each.from, each.to), each.layers, except, each.lookPast);
        ASSERT_EQ(hit.has_value(), each.distance.has_value()) << each.what;
        // What is drawn, gathered once round the line, meets it just the same.
        Bounds around{each.from, Vector3::Zero};
        around.Encapsulate(each.to);
        const std::optional<DrawnHit> gathered =
            DrawnIn(around, each.layers, except).FirstAlong(ray, Distance(each.from, each.to), each.lookPast);
        ASSERT_EQ(gathered.has_value(), hit.has_value()) << each.what;
        if (!hit) continue;
        EXPECT_EQ(gathered->Distance, hit->Distance) << each.what;
        EXPECT_EQ(gathered->By, hit->By) << each.what;
        EXPECT_NEAR(hit->Distance, *each.distance, 0.02f) << each.what;
        EXPECT_LT(Distance(hit->Point, ray.PointAt(*each.distance)), 0.03f) << each.what;
        EXPECT_LT(Distance(hit->Normal, each.normal.Normalized()), 0.02f) << each.what;
        EXPECT_EQ(hit->Behind, each.behind) << each.what;
        EXPECT_EQ(gathered->Behind, each.behind) << each.what;
    }
}

// Gathered for one stretch of the line, what is drawn is not seen from another: the box at z = 10 lies outside.
TEST_F(SightlineTest, WhatIsGatheredRoundLinesLeavesOutWhatLiesElsewhere) {
    LoadScene("- {name: Box, position: [0, 0, 10], scale: [2, 2, 2], components: [MeshRenderer: 'primitives#cube']}");
    const Ray ray{Vector3::Zero, Vector3::Forward};
    EXPECT_TRUE(DrawnIn(Bounds::FromMinMax({-1, -1, 0}, {1, 1, 12}), LayerMask::All()).FirstAlong(ray, 12));
    EXPECT_FALSE(DrawnIn(Bounds::FromMinMax({-1, -1, 0}, {1, 1, 5}), LayerMask::All()).FirstAlong(ray, 12));
}

// Through a pyramid from the origin along z, a tenth as wide as it is deep each way: a slab 5 cm thick at z = 10,
// turned across it, whose edge lines of sight a little apart would pass over and under, and a post through it at z
// = 20.
TEST_F(SightlineTest, WhatIsDrawnInsideAVolumeIsFoundHoweverThin) {
    LoadScene("- {name: Props}");
    const Ref<Mesh> cube = Content::Load<Mesh>("primitives#cube");
    MeshBatch& batch = *Named("Props")->Add<MeshBatch>();
    batch.Add(cube, Matrix4::FromTRS({0, 0.5f, 10}, Quaternion::FromEuler(0, 90, 0), {0.2f, 0.05f, 8}));
    batch.Add(cube, Matrix4::FromTRS({0.5f, 0, 20}, Quaternion::Identity, {0.1f, 10, 0.1f}));
    RunFrames(1);

    const auto within = [](float depth, const SightFilter& lookPast) {
        const Plane planes[] = {
            Plane::Through(Vector3::Zero, Vector3::Forward), Plane::Through({0, 0, depth}, Vector3::Back),
            Plane::Through(Vector3::Zero, {-1, 0, 0.1f}),    Plane::Through(Vector3::Zero, {1, 0, 0.1f}),
            Plane::Through(Vector3::Zero, {0, -1, 0.1f}),    Plane::Through(Vector3::Zero, {0, 1, 0.1f})};
        return DrawnIn(Bounds::FromMinMax({-3, -3, 0}, {3, 3, 26}), LayerMask::All())
            .AnyWithin(planes, Vector3::Zero, lookPast);
    };
    // The slab's top, and the post where it leaves the pyramid at the top, a tenth of its depth up.
    const std::optional<DrawnHit> slab = within(15, {});
    ASSERT_TRUE(slab);
    EXPECT_NEAR(slab->Point.y, 0.525f, 1e-3f);
    EXPECT_NEAR(slab->Point.z, 10, 0.11f);
    EXPECT_NEAR(slab->Distance, Distance(Vector3::Zero, slab->Point), 1e-3f);
    EXPECT_GT(Dot(slab->Normal, -slab->Point), 0);  // it faces the viewer
    const std::optional<DrawnHit> post = within(25, [](const DrawnHit& hit) { return hit.Point.y < 1; });
    ASSERT_TRUE(post);
    EXPECT_NEAR(post->Point.y, 2, 0.01f);
    EXPECT_NEAR(post->Point.x, 0.5f, 0.06f);
    // Short of the slab nothing is drawn.
    EXPECT_FALSE(within(9.8f, {}));
}

}  // namespace
}  // namespace engine
