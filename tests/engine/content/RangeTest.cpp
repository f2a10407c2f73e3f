/*
 * Checks that a number in a content file is refused when it lies outside the range of its field,
 * and that numbers on the ends of a range still load. A long table of snippets and expected faults
 * covers the engine's own components, while Gauge, Stop and ClosedGauge try out how ranges,
 * defaults and nested values work together. The later tests follow a number through template
 * parameters and through the quality levels of RenderSettings. They write their files first, then
 * load them, then take the errors that the load has logged.
 */
#include "engine/content/Content.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using RangeTest = test::EngineTest;

/// A record whose default leaves its limit open.
struct Stop {
    // Infinity as the default is what lets a file write .inf here; -.inf stays refused.
    float Most = Infinity;

    static void Describe(Type<Stop>& type) { type.Field("Most", &Stop::Most, ranges::Default); }
};

// Has fields for the different ways in which a range meets a value: a single number, a count, a
// list of vectors, a curve and a nested record. What a field allows follows from the range named
// in Describe and from the default given here, so changing either one changes which cases below
// hold.
class Gauge : public Component {
public:
    float Speed = 0;  ///< only handed on, and free
    int Count = 0;
    // The default is finite, yet .inf loads, because the range of thresholds itself runs from 0 to
    // inf.
    float Limit = 0;
    // The numbers inside the points are checked: in [[0, 0, 0], [0, 2e5, 0]] the 200000 of the
    // second point is enough to refuse the list.
    std::vector<Vector3> Path;
    // The second number of a key is held to the range, so [1, 1e30] is refused while [1, 5] loads.
    Curve Shape;
    float Reach = Infinity;  ///< free, and open by default
    // The default adds infinity to the range of 0 to 10000 and nothing else: 3 and .inf load, -5
    // and 20000 are refused.
    float Depth = Infinity;  ///< a size, open by default
    Stop Brake;

    // Speed, Shape and Reach share ranges::Default, which runs from -1e9 to 1e9. Brake names no
    // range, because the one in Stop::Describe governs the number inside it.
    static void Describe(Type<Gauge>& type) {
        type.Field("Speed", &Gauge::Speed, ranges::Default).Field("Count", &Gauge::Count, ranges::Counts);
        type.Field("Limit", &Gauge::Limit, ranges::Thresholds).Field("Path", &Gauge::Path, ranges::Positions);
        type.Field("Shape", &Gauge::Shape, ranges::Default);
        type.Field("Reach", &Gauge::Reach, ranges::Default)
            .Field("Depth", &Gauge::Depth, ranges::Sizes)
            .Field("Brake", &Gauge::Brake);
    }
};
ENGINE_REGISTER(Gauge);

/// The same fields, with a finite default that a class below gives.
class ClosedGauge : public Gauge {
public:
    // Depth is described by the base class, but its default is taken from this one. As 5 is
    // finite, .inf is refused here, and the fault reads '0 to 10000' without 'nor inf'.
    ClosedGauge() { Depth = 5; }
};
ENGINE_REGISTER(ClosedGauge);

TEST_F(RangeTest, ANumberOutsideItsRangeIsRefusedWithItsFileAndLine) {
    // Each entry pairs a snippet with text that its fault must contain. The fault prints the
    // number in its own way, so 1e6 appears as 1000000 and 3.4e38 as 3.4e+38. Where the text stops
    // after 'is not within', the bounds are left unchecked. For a scale, 'either side of 0, nor 0'
    // means that -1 and 0 are allowed as well, but not 1e-30, which is nearer to 0 than 0.0001.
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
        {"components: [RigidBody: {Mass: 1e20}]", "Mass: 1e+20 is not within 1 to 10000"},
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
        // An infinite default allows that infinity besides the range, and nothing more of the range's end.
        {"components: [Gauge: {Reach: -.inf}]", "Reach: -inf is not within -1000000000 to 1000000000, nor inf"},
        {"components: [Gauge: {Depth: -5}]", "Depth: -5 is not within 0 to 10000, nor inf"},
        {"components: [Gauge: {Depth: 20000}]", "Depth: 20000 is not within 0 to 10000, nor inf"},
        {"components: [Gauge: {Brake: {Most: -.inf}}]", "Most: -inf is not within"},
        {"components: [ClosedGauge: {Depth: .inf}]", "Depth: inf is not within 0 to 10000"},
        // Numbers in values of other kinds.
        {"components: [Gauge: {Path: [[0, .inf, 0]]}]", "Path: inf is not within"},
        {"components: [Image: {Color: [1, .inf, 1]}]", "Color: inf is not within"},
        {"components: [Column: {Padding: [.inf, 12]}]", "Padding: inf is not within -10000 to 10000"},
        {"components: [Column: {Padding: [16, 12, -1e30, 0]}]", "Padding: -1e+30 is not within"},
        {"components: [Column: {Spacing: 1e20}]", "Spacing: 1e+20 is not within"},
        {"rect: {size: [.inf, 12]}", "size: inf is not within"},
        {"rect: {anchor_min: [0, 2]}", "anchor_min: 2 is not within 0 to 1"},
        {"components: [MeshRenderer: {DrawDistance: -5}]", "DrawDistance: -5 is not within 0 to 10000, nor inf"},
        {"components: [AudioSource: {MaxDistance: -1}]", "MaxDistance: -1 is not within 0 to 10000"},
        {"components: [Light: {Range: 1e30}]", "Range: 1e+30 is not within"},
        {"components: [TrailRenderer: {FadeTime: -3}]", "FadeTime: -3 is not within 0 to 86400"},
        {"components: [Text: {Text: A, Size: -28}]", "Size: -28 is not within 0 to 10000"},
        {"components: [Image: {Radius: 1e20}]", "Radius: 1e+20 is not within"},
        {"components: [Light: {Color: [2, 1, 1]}]", "Color: 2 is not within 0 to 1"},
        // What the field can really do, not a wider range that is cut down in silence where it is used.
        {"components: [Light: {Kind: Spot, SpotAngle: 180}]", "SpotAngle: 180 is not within 1 to 179"},
        {"components: [MeshRenderer: {Materials: [{Roughness: 0.05}]}]", "Roughness: 0.05 is not within 0.1 to 1"},
        {"components: [HingeJoint: {MinAngle: -270}]", "MinAngle: -270 is not within -179 to 179"},
        {"components: [SphereCollider: {Bounciness: 1.5}]", "Bounciness: 1.5 is not within 0 to 1"},
        {"components: [HingeJoint: {Bounciness: 2}]", "Bounciness: 2 is not within 0 to 1"},
        // Bodies and wheels, at what the solver still drives on.
        {"components: [RigidBody: {Mass: 0.01}]", "Mass: 0.01 is not within 1 to 10000"},
        {"components: [RigidBody: {Mass: 20000}]", "Mass: 20000 is not within"},
        {"components: [WheelCollider: {Mass: 1e-09}]", "Mass: 1e-09 is not within 1 to 300"},
        {"components: [WheelCollider: {Radius: 0.001}]", "Radius: 0.001 is not within 0.15 to 0.6"},
        {"components: [WheelCollider: {Radius: 1}]", "Radius: 1 is not within"},
        {"components: [WheelCollider: {Spring: 0}]", "Spring: 0 is not within 1000 to 1000000"},
        {"components: [WheelCollider: {SuspensionDistance: 0}]", "SuspensionDistance: 0 is not within 0.02 to 0.6"},
        {"components: [WheelCollider: {Damper: 1e6}]", "Damper: 1000000 is not within 0 to 300000"},
        {"components: [WheelCollider: {SpinDamping: 1e9}]", "SpinDamping: 1000000000 is not within 0 to 10"},
        {"components: [WheelCollider: {ForwardFriction: {ExtremumSlip: 0}}]",
         "ExtremumSlip: 0 is not within 0.05 to 0.5"},
        {"components: [WheelCollider: {SidewaysFriction: {AsymptoteSlip: 2}}]", "AsymptoteSlip: 2 is not within"},
        {"components: [SixAxisJoint: {AngularYLimit: 90}]", "AngularYLimit: 90 is not within 0 to 85"},
        {R"(components: [ParticleSystem: {ColorOverLife: [[0, "#ffffff"], [2, "#ffffff00"]]}])",
         "ColorOverLife: 2 is not within 0 to 1"},
        {"components: [AudioSource: {Pitch: 100}]", "Pitch: 100 is not within 0 to 10"},
        {"components: [Camera: {Near: 0}]", "Near: 0 is not within 0.01 to 10000"},
        {"components: [Environment: {SunSize: 90}]", "SunSize: 90 is not within 0 to 45"},
        {"components: [Backdrop: {Rows: [{Height: [0, 5]}]}]", "Height: 0 is not within 0.1 to 90"},
        {"components: [Text: {Text: A, LetterSpacing: -5}]", "LetterSpacing: -5 is not within -1 to 10"},
        {"components: [Environment: {FogEnd: .inf}]", "FogEnd: inf is not within 1 to 10000"},
        // An angle far past a hundred turns keeps nothing of a turn in single precision.
        {"rotation: [0, -1e30, 0]", "rotation: -1e+30 is not within -36000 to 36000"},
        {"components: [SixAxisJoint: {TargetRotation: [.inf, 0, 0]}]", "TargetRotation: inf is not within -36000"},
        // An argument of a call holds to the range of the field that it sets, or to the default one.
        {"components: [Button: {OnClick: [{call: Transform.LocalPosition, args: [[0, .inf, 0]]}]}]",
         "LocalPosition, argument 1: inf is not within -1000000000 to 1000000000"},
        {"components: [AudioSource, Button: {OnClick: [{call: AudioSource.Pitch, args: [100]}]}]",
         "Pitch, argument 1: 100 is not within 0 to 10"},
        // A template's parameter that stands for a scale holds to the scale's range, and the fault names the parameter.
        {"children: [{template: wheel, with: {radius: -1e30}}]", "radius: -1e+30 is not within 0.0001 to 10000"},
        {"children: [{template: wheel, with: {radius: .inf}}]", "radius: inf is not within"},
    };
    // Entries above use the templates wheel and zone, so both files must exist before the cases
    // are loaded. The parameter radius points at the scale of the child Rim, and its fault is
    // expected under the parameter's name.
    WriteContent("wheel.yaml", "{parameters: {radius: 'Rim:Transform.Scale'}, children: [{name: Rim}]}");
    // With nothing before the colon, size points at the collider on the template's own root. Its
    // fault is expected under the name of the field, Size.
    WriteContent("zone.yaml",
                 "{parameters: {size: ':BoxCollider.Size'}, components: [BoxCollider: {IsTrigger: true}]}");
    ExpectRefused(cases);
}

TEST_F(RangeTest, NumbersWithinTheirRangesLoad) {
    // Many values sit exactly on an end, which a strict comparison would refuse: position at
    // -100000 and 100000, scale at 0.0001, Size at 0 and 10000, Count at 100000 and Speed at -1e9.
    // The scale also has a negative number and a 0. A leading + adds another Gauge beside the
    // first, which makes three.
    WriteContent("good.yaml", R"(
        position: [-100000, 0, 100000]
        scale: [-1, 0.0001, 0]
        components:
          - BoxCollider: {Size: [0, 10000, 1], Center: -10000}
          - Gauge: {Speed: -1e9, Count: 100000, Limit: .inf, Path: [[1, 2, 3]], Shape: [[0, -5], [1, 5]]}
          - +Gauge: {Reach: 7, Depth: 3}
          - +Gauge: {Reach: .inf, Depth: .inf, Brake: {Most: .inf}}
          - MeshRenderer: {DrawDistance: .inf}
          - Column: {Padding: [-16, 12], Spacing: 4}
        children: [{template: wheel, with: {radius: 0.35}}])");
    WriteContent("wheel.yaml", "{parameters: {radius: 'Rim:Transform.Scale'}, children: [{name: Rim}]}");
    const auto loaded = Content::Load<SceneObject>("good");
    // The errors go into the message, since a null result would not tell which number was refused.
    ASSERT_TRUE(loaded) << testing::PrintToString(TakeErrors());
    const std::vector<Ref<Gauge>> gauges = loaded->FindAll<Gauge>();
    ASSERT_EQ(gauges.size(), 3u);
    EXPECT_EQ(gauges[0]->Limit, Infinity);
    EXPECT_EQ(gauges[0]->Count, 100000);
    // An infinite default does not keep the field open: the finite 3 is taken as written.
    EXPECT_EQ(gauges[1]->Depth, 3);
    EXPECT_EQ(gauges[2]->Reach, Infinity);
    EXPECT_EQ(gauges[2]->Depth, Infinity);
    EXPECT_EQ(gauges[2]->Brake.Most, Infinity);
    // One number given for a scale fills all three axes, here by way of the parameter and into a
    // child of the template.
    EXPECT_EQ(loaded->GetTransform().FindDescendant("Rim")->LocalScale(), Vector3(0.35f, 0.35f, 0.35f));
}

TEST_F(RangeTest, AParameterThatStandsForSeveralFieldsIsRefusedOnce) {
    // One parameter with two targets: the rims of Front and Rear both take their scale from
    // wheel_radius.
    WriteContent("car.yaml", R"(
        parameters: {wheel_radius: [Front/Rim:Transform.Scale, Rear/Rim:Transform.Scale]}
        children: [{name: Front, children: [{name: Rim}]}, {name: Rear, children: [{name: Rim}]}])");
    WriteContent("van.yaml", "template: car\nwith: {wheel_radius: -1e30}\n");
    EXPECT_FALSE(Content::Load<SceneObject>("van"));
    // ElementsAre allows no further entry, so a second report for the other rim would fail the
    // test. The two expected are the fault itself and the closing message about the whole file.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("van.yaml:2: wheel_radius: -1e+30 is not within 0.0001 to 10000, "
                                                   "either side of 0, nor 0",
                                                   testing::HasSubstr("'van.yaml' has faults")));
}

TEST_F(RangeTest, AQualityLevelTakesWhatTheRendererCanDo) {
    // Each pair holds the one field that goes into the level and the fault it must cause.
    // MaxLights ends at 4, so 5 is the first count too many.
    const std::pair<std::string, std::string> cases[] = {
        {"MaxLights: 5", "MaxLights: 5 is not within 0 to 4"},
        {"ViewDistance: -5", "ViewDistance: -5 is not within 1 to 10000, nor inf"},
        // Nothing would be drawn.
        {"ViewDistance: 0", "ViewDistance: 0 is not within 1 to 10000, nor inf"},
        // Farther than the renderer draws; drawn without a bound it is .inf.
        {"ViewDistance: 20000", "ViewDistance: 20000 is not within 1 to 10000, nor inf"},
        {"ShadowRadius: .inf", "ShadowRadius: inf is not within 0 to 10000"},
    };
    for (const auto& [field, fault] : cases) {
        SCOPED_TRACE(field);
        WriteContent("quality.yaml", "type: RenderSettings\nLevels:\n  - {Name: Low, " + field + "}\n");
        EXPECT_FALSE(Content::Load<RenderSettings>("quality"));
        // The fault of the field must come first; errors that follow it are not looked at.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.front(), testing::AllOf(testing::StartsWith("quality.yaml:3: "), testing::HasSubstr(fault)));
        RunFrames();
    }
    // Nor drawn at a scale that the renderer cuts down to its largest.
    WriteContent("scaled.yaml", "type: RenderSettings\nRenderScale: 3\n");
    EXPECT_FALSE(Content::Load<RenderSettings>("scaled"));
    EXPECT_THAT(TakeErrors(), testing::Contains("scaled.yaml:2: RenderScale: 3 is not within 0.1 to 2"));
    RunFrames();
    // The level chosen at the start is one of those given, not clamped to the nearest in silence.
    for (const int level : {-3, 2}) {
        // Levels count from 0, so with two of them 2 is the first number past the end, and -3 lies
        // below the start. The doubled braces are how fmt writes a single one.
        WriteContent("picked.yaml", fmt::format("type: RenderSettings\nLevels: [{{Name: Low}}, {{Name: High}}]\n"
                                                "Level: {}\n",
                                                level));
        EXPECT_FALSE(Content::Load<RenderSettings>("picked"));
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(
            errors.front(),
            testing::AllOf(testing::StartsWith("picked.yaml:"),
                           testing::HasSubstr(fmt::format("Level: {} names no quality level; there are 2", level))));
        RunFrames();
    }
    // The largest number of lights allowed, and a view distance of .inf, which loads although the
    // range itself ends at 10000.
    WriteContent("open.yaml", "{type: RenderSettings, Levels: [{Name: Far, MaxLights: 4, ViewDistance: .inf}]}");
    const Ref<RenderSettings> open = Content::Load<RenderSettings>("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Levels.at(0).ViewDistance, Infinity);
}

}  // namespace
