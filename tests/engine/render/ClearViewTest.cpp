#include <gmock/gmock.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/render/ClearView.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sightline.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ClearViewTest = test::EngineTest;

// A cube to look at, on the vehicles' layer, and a post 6 m high 4 m from it along z. From round it, a view tested
// against what a search gathered once for all its places, or against a gathering that does not hold its lines, is
// clear just where one tested on its own is, and where nothing covers it.
TEST_F(ClearViewTest, AViewTestedAgainstWhatASearchGatheredIsClearWhereOneTestedAloneIs) {
    LoadScene(R"(
        - {name: Car, layer: Vehicle, components: [MeshRenderer: 'primitives#cube']}
        - {name: Post, position: [0, 3, 4], scale: [0.3, 6, 0.3], components: [MeshRenderer: 'primitives#cube']})");
    RunFrames(1);
    const SceneObject& car = *Named("Car");
    ViewOfTarget view{&car, *MeshRenderer::WorldBoundsBelow(car), Vector3::Zero};
    view.Layers = ~LayerMask::Only(*Layers::Find("Vehicle"));
    constexpr float Away = 8;  // m
    const DrawnIn search(SearchRegion(view, Away, Vector3::Zero), view.Layers, view.Target);
    const DrawnIn elsewhere(Bounds{{100, 0, 100}, Vector3::One}, view.Layers, view.Target);
    int clear = 0;
    int blocked = 0;
    for (int heading = 0; heading < 360; heading += 15) {
        const Vector3 eye(Away * std::sin(heading * Deg2Rad), 2, Away * std::cos(heading * Deg2Rad));
        const bool alone = IsClear(view, eye);
        EXPECT_EQ(IsClear(view, eye, search), alone) << heading << " degrees round";
        EXPECT_EQ(IsClear(view, eye, elsewhere), alone) << heading << " degrees round";
        const std::optional<float> cover = CoverOf(view, eye, search);
        ASSERT_TRUE(cover) << heading << " degrees round";
        EXPECT_EQ(*cover == 0, alone) << heading << " degrees round";
        ++(alone ? clear : blocked);
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(blocked, 0);
}

// Cubes to look at, each under a ceiling 3 m up, over it and over the camera, which looks at the cube from 8 m away,
// 2 m up: the top of the picture takes in the ceiling short of the cube. A ceiling that faces up is not drawn from
// below, and the picture shows the sky through it, unless its material is double-sided; one that faces down, turned
// or mirrored, covers the top.
TEST_F(ClearViewTest, ACeilingCoversThePictureOnlyFromTheSideThatIsDrawn) {
    struct Case {
        const char* what;
        const char* placed;  // of the ceiling
        bool doubleSided;
        bool clear;
    };
    const Case cases[] = {
        {"facing up", "rotation: [0, 0, 0], scale: [40, 1, 40]", false, true},
        {"turned to face down", "rotation: [180, 0, 0], scale: [40, 1, 40]", false, false},
        {"mirrored to face down", "rotation: [0, 0, 0], scale: [40, -1, 40]", false, false},
        {"facing up, drawn from both sides", "rotation: [0, 0, 0], scale: [40, 1, 40]", true, false},
    };
    std::string scene;
    for (int index = 0; index < std::ssize(cases); ++index) {
        scene += fmt::format(R"(
            - {{name: Car{0}, layer: Vehicle, position: [{1}, 0, 0], components: [MeshRenderer: 'primitives#cube']}}
            - {{name: Ceiling{0}, position: [{1}, 3, 0], {2}, components: [MeshRenderer: 'primitives#plane']}})",
                             index, 100 * index, cases[index].placed);
    }
    LoadScene(scene);
    for (int index = 0; index < std::ssize(cases); ++index) {
        if (!cases[index].doubleSided) continue;
        const Ref<Renderer> ceiling = Named(fmt::format("Ceiling{}", index))->Find<Renderer>();
        const Ref<Material> bothSides = Content::Create<Material>(ceiling);
        bothSides->DoubleSided = true;
        ceiling->SetMaterials({bothSides});
    }
    RunFrames(1);
    for (int index = 0; index < std::ssize(cases); ++index) {
        const Case& each = cases[index];
        const SceneObject& car = *Named(fmt::format("Car{}", index));
        const Vector3 middle = car.GetTransform().Position();
        ViewOfTarget view{&car, *MeshRenderer::WorldBoundsBelow(car), middle};
        view.Layers = ~LayerMask::Only(*Layers::Find("Vehicle"));
        const Vector3 eye = middle + Vector3(0, 2, -8);
        EXPECT_EQ(IsClear(view, eye), each.clear) << each.what;
        const DrawnIn search(SearchRegion(view, 8, Vector3::Zero), view.Layers, view.Target);
        const std::optional<float> cover = CoverOf(view, eye, search);
        ASSERT_TRUE(cover) << each.what;
        EXPECT_EQ(*cover == 0, each.clear) << each.what;
    }
}

}  // namespace
}  // namespace engine
