#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/ClearView.h"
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

}  // namespace
}  // namespace engine
