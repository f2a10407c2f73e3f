#include "engine/content/Content.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using RangeTest = test::EngineTest;

class Gauge : public Component {
public:
    float Speed = 0;  ///< no range of its own
    int Count = 0;
    float Limit = 0;
    std::vector<Vector3> Path;
    Curve Shape;

    static void Describe(Type<Gauge>& type) {
        type.Field("Speed", &Gauge::Speed).Field("Count", &Gauge::Count, ranges::Counts);
        type.Field("Limit", &Gauge::Limit, ranges::Thresholds).Field("Path", &Gauge::Path, ranges::Positions);
        type.Field("Shape", &Gauge::Shape);
    }
};
ENGINE_REGISTER(Gauge);

TEST_F(RangeTest, ANumberOutsideItsRangeIsRefusedWithItsFileAndLine) {
    const Refusal cases[] = {
        {"position: [0, 0, 1e6]", "position: 1000000 is not within -100000 to 100000"},
        {"position: [3.4e38, 0, 0]", "position: 3.4e+38 is not within"},
        {"scale: 1e37", "scale: 1e+37 is not within 0.0001 to 10000, either side of 0, nor 0"},
        {"scale: [1, 1e-30, 1]", "scale: 1e-30 is not within"},
        {"components: [BoxCollider: {Size: [1e38, 1, 1]}]", "Size: 1e+38 is not within 0 to 10000"},
        {"components: [BoxCollider: {Size: [-1, 1, 1]}]", "Size: -1 is not within 0 to 10000"},
        {"components: [BoxCollider: {Center: 1e20}]", "Center: 1e+20 is not within -10000 to 10000"},
        {"components: [SphereCollider: {Radius: -0.5}]", "Radius: -0.5 is not within 0 to 10000"},
        {"components: [CapsuleCollider: {Height: 1e20}]", "Height: 1e+20 is not within"},
        {"components: [RigidBody: {Mass: 1e20}]", "Mass: 1e+20 is not within 0 to 1000000"},
        {"components: [VirtualCamera: {TargetShare: 1e-9}]", "TargetShare: 1e-09 is not within 0.01 to 1, nor 0"},
        {"components: [VirtualCamera: {FieldOfView: 0}]", "FieldOfView: 0 is not within 1 to 179"},
        {"road: {segments: [{length: 100}, {radius: 50, turn: 1e9}]}", "turn: 1000000000 is not within"},
        {"children: [{template: zone, with: {size: [1e38, 1, 1]}}]", "Size: 1e+38 is not within"},
        {"components: [ParticleSystem: {MaxParticles: 2000000000}]",
         "MaxParticles: 2000000000 is not within 0 to 100000"},
        {"components: [ParticleSystem: {Burst: -5}]", "Burst: -5 is not within"},
        {"components: [Gauge: {Speed: 1e10}]", "Speed: 10000000000 is not within -1000000000 to 1000000000"},
        {"components: [Gauge: {Speed: .inf}]", "Speed: inf is not within"},
        {"components: [Gauge: {Count: 1000000}]", "Count: 1000000 is not within 0 to 100000"},
        {"components: [Gauge: {Count: -1}]", "Count: -1 is not within"},
        {"components: [Gauge: {Limit: -.inf}]", "Limit: -inf is not within 0 to inf"},
        {"components: [Gauge: {Path: [[0, 0, 0], [0, 2e5, 0]]}]", "Path: 200000 is not within"},
        {"components: [Gauge: {Shape: [[0, 1], [1, 1e30]]}]", "Shape: 1e+30 is not within"},
    };
    WriteContent("zone.yaml",
                 "{parameters: {size: ':BoxCollider.Size'}, components: [BoxCollider: {IsTrigger: true}]}");
    ExpectRefused(cases);
}

TEST_F(RangeTest, NumbersWithinTheirRangesLoad) {
    WriteContent("good.yaml", R"(
        position: [-100000, 0, 100000]
        scale: [-1, 0.0001, 0]
        components:
          - BoxCollider: {Size: [0, 10000, 1], Center: -10000}
          - Gauge: {Speed: -1e9, Count: 100000, Limit: .inf, Path: [[1, 2, 3]], Shape: [[0, -5], [1, 5]]})");
    const auto loaded = Content::Load<SceneObject>("good");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Find<Gauge>()->Limit, Infinity);
    EXPECT_EQ(loaded->Find<Gauge>()->Count, 100000);
}

}  // namespace
