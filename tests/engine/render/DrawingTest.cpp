// These tests draw with the real device and read the pixels back.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/Content.h"
#include "engine/mesh/Mesh.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sightline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/LoadBudget.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Compares red, green and blue and leaves alpha out. A gap of 0.04 is about ten steps of an 8-bit
// channel, so #808080, at 0.502, passes for 0.5.
testing::AssertionResult Looks(Color seen, Color expected) {
    const Color gap = seen - expected;
    if (std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.04f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << seen.ToHex() << " instead of " << expected.ToHex();
}

/// The bytes of a PNG file of one column of pixels, top first.
std::string ColumnPng(std::vector<uint8_t> pixels) {
    const std::string path = ::testing::TempDir() + "column.png";
    // Braces evaluate from left to right, so the height is read before the move takes the vector.
    // Eight bytes, at four a pixel, give two rows.
    Picture{1, static_cast<int>(pixels.size() / 4), std::move(pixels)}.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A camera at the origin that looks along z, at a black background.
class DrawingTest : public test::EngineTest {
protected:
    DrawingTest() {
        Service<Screen>().SetSize(160, 120);
        View = Spawn("components: [Camera: {Background: Color, BackgroundColor: '#000000'}]")->Find<Camera>();
    }

    void Shoot() { Shot = Service<OffscreenDisplay>().Capture(); }
    // Rows of the picture run from the top, screen coordinates from the bottom: in 120 rows, y 0
    // is row 119.
    Color AtPixel(int x, int yFromBottom) const { return Shot.At(x, Shot.Height - 1 - yFromBottom); }
    Color At(Vector3 point) const {
        const Vector3 pixel = View->WorldToScreen(point);
        return AtPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    // Doubled braces come out as single ones, so the strings land inside YAML maps. The pose may
    // carry other keys of the object, such as its layer, and an empty material gives an empty map.
    Ref<MeshRenderer> Show(std::string_view shape, std::string_view pose, std::string_view material) {
        return Spawn(fmt::format("{{{}, components: [MeshRenderer: {{Mesh: 'primitives#{}', Material: {{{}}}}}]}}",
                                 pose, shape, material))
            ->Find<MeshRenderer>();
    }

    Ref<Camera> View;
    Picture Shot;
};

TEST_F(DrawingTest, TheSunCastsAShadowThatKeepsTheSkysLight) {
    Spawn(
        "components: [Environment: {SunElevation: 90, SunColor: '#ffffff', SunIntensity: 0.48, AmbientSky: "
        "'#666666'}]");
    Show("plane", "position: [0, -3, 10], scale: 30", "Color: '#ffffff'");
    // Above the top of the picture: a caster need not be seen itself.
    const Ref<MeshRenderer> roof = Show("cube", "position: [0, 20, 10], scale: 3", "");
    // The sky's #666666 is 0.4 a channel, which is what the shaded floor keeps; the sun brings
    // open floor to 0.8. The cube is 3 wide above x = 0, so its shadow ends at 1.5, short of the
    // second point at x = 4.
    const Color lit(0.8f, 0.8f, 0.8f);

    for (const int level : {0, 1}) {
        RenderSettings::Current().SetLevel(level);
        Shoot();
        EXPECT_TRUE(Looks(At({0, -3, 10}), {0.4f, 0.4f, 0.4f}));
        EXPECT_TRUE(Looks(At({4, -3, 10}), lit));
    }
    roof->CastsShadow = false;
    Shoot();
    EXPECT_TRUE(Looks(At({0, -3, 10}), lit));
}

TEST_F(DrawingTest, SwapsAndOverridesReachOnlyTheirOwnRenderer) {
    const Ref<MeshRenderer> left = Show("quad", "position: [-1, 0, 4]", "Color: '#ff0000', Unlit: true");
    Instantiate(left, {1, 0, 4}, Quaternion::Identity);
    const Ref<Material> red = left->SharedMaterial();
    const Ref<Material> green = Content::Duplicate(Owner::Application(), *red);
    green->MainColor = Color::Green;
    const auto expectLeft = [&](Color color) {
        Shoot();
        EXPECT_TRUE(Looks(At({-1, 0, 4}), color));
        EXPECT_TRUE(Looks(At({1, 0, 4}), Color::Red));
    };

    expectLeft(Color::Red);
    left->SetMaterials({green});
    expectLeft(Color::Green);
    left->SetMaterials({red});
    // Emission adds to the material's colour: red (1, 0, 0) plus blue (0, 0, 1) is magenta. It is
    // reset before the next step, whose expected colour has no blue.
    left->EmissionOverride = Color::Blue;
    expectLeft(Color::Magenta);
    left->EmissionOverride.reset();
    // Alpha 0.5 over black leaves half the red. The edit goes to the left quad's own material, so
    // the right one stays at full red.
    left->OwnMaterial()->MainColor.a = 0.5f;
    expectLeft({0.5f, 0, 0});
    left->SetEnabled(false);
    expectLeft(Color::Black);
}

TEST_F(DrawingTest, EveryPrimitiveShowsItsOutsideAlsoWhenMirrored) {
    // With no ambient light, brightness comes from the level sun, which shines on the side towards
    // the camera. A face culled by mistake, or with its normal turned inward, would leave the
    // pixel dark.
    Spawn(
        "components: [Environment: {SunElevation: 0, SunHeading: 180, AmbientSky: '#000000', AmbientGround: "
        "'#000000'}]");
    for (const char* shape : {"cube", "sphere", "capsule", "cylinder", "cone", "quad"}) {
        // A scale of -1 along one axis reverses the winding of the triangles, which tells front
        // from back.
        for (const char* pose : {"position: [0, 0, 3]", "position: [0, 0, 3], scale: [-1, 1, 1]"}) {
            const Ref<MeshRenderer> shown = Show(shape, pose, "");
            Shoot();
            EXPECT_GT(At({0, 0, 3}).r, 0.7f) << shape << ", " << pose;
            shown->SetEnabled(false);
        }
    }
}

TEST_F(DrawingTest, EditedMeshesAndTexturesAreUploadedAgain) {
    const Ref<MeshRenderer> quad = Show("quad", "position: [0, 0, 2]", "Unlit: true");
    const Ref<Texture> texture = Texture::Create(quad, 1, 2);
    texture->Write(0, 0, 1, 2, std::array<uint8_t, 8>{255, 0, 0, 255, 0, 0, 255, 255});
    quad->SharedMaterial()->MainTexture = texture;
    const Ref<Mesh> mesh = quad->OwnMesh();
    // This picture puts the mesh and the texture on the device as they are, so the next can show
    // the edits only if they are uploaded again.
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.25f, 2}), Color::Red)) << "the first row is the top";
    EXPECT_TRUE(Looks(At({0, -0.25f, 2}), Color::Blue));

    std::vector<Vector3> moved = mesh->Vertices();
    for (Vector3& vertex : moved) vertex.x += 0.8f;
    mesh->SetVertices(moved);
    texture->Write(0, 0, 1, 1, std::array<uint8_t, 4>{0, 255, 0, 255});
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.25f, 2}), Color::Black));
    EXPECT_TRUE(Looks(At({0.8f, 0.25f, 2}), Color::Green));
    EXPECT_LT(Content::Load<Mesh>("primitives#quad")->Vertices()[0].x, 0) << "the asset is untouched";
}

TEST_F(DrawingTest, APictureFromAFileIsReadAgainOnceItsPixelsHaveGoneToTheDevice) {
    WriteContent("test/column.png", ColumnPng({255, 0, 0, 255, 0, 0, 255, 255}));
    Show("quad", "position: [0, 0, 2]", "Unlit: true, Texture: test/column");
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.25f, 2}), Color::Red));
    EXPECT_TRUE(Looks(At({0, -0.25f, 2}), Color::Blue));

    // Only a file read anew can give a picture that differs from the one drawn.
    WriteContent("test/column.png", ColumnPng({0, 255, 0, 255, 0, 0, 255, 255}));
    const Ref<Texture> texture = Content::Load<Texture>("test/column");
    // Writing one pixel of two needs the other as well, so the file is read by now: green above
    // blue, of which the blue turns white.
    texture->Write(0, 1, 1, 1, std::array<uint8_t, 4>{255, 255, 255, 255});
    // Red on top once more, which must not show: an edited texture keeps its pixels in memory and
    // does not go back to its file.
    WriteContent("test/column.png", ColumnPng({255, 0, 0, 255, 0, 0, 255, 255}));
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.25f, 2}), Color::Green)) << "an edit keeps what it did not change";
    EXPECT_TRUE(Looks(At({0, -0.25f, 2}), Color::White));

    WriteContent("test/other.png", ColumnPng({0, 255, 0, 255}));
    const Ref<Texture> other = Content::Load<Texture>("test/other");
    other->LetGoOfPixels();
    // The file has grown from one pixel to two since it was loaded, so it no longer fits the
    // texture. Bytes then gives zeros for the one pixel the texture has.
    WriteContent("test/other.png", ColumnPng({0, 255, 0, 255, 0, 255, 0, 255}));
    EXPECT_THAT(other->Bytes(), testing::ElementsAre(0, 0, 0, 0)) << "a picture of the wrong size";
    EXPECT_TRUE(TookError("test/other.png"));
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBoneIntoView) {
    MeshData data = Content::Load<Mesh>("primitives#quad")->Data();
    // Each vertex hangs on bone 0 with its full weight, and the bind pose is the identity, so the
    // bone alone places the quad. The renderer itself stands behind the camera, and culling by its
    // own position would lose the quad.
    data.Skin.assign(data.Positions.size(), {{0, 0, 0, 0}, {1, 0, 0, 0}});
    data.BindPoses = {Matrix4::Identity};
    const Ref<SkinnedMeshRenderer> skin =
        Spawn("{position: [0, 0, -9], components: [SkinnedMeshRenderer: {Material: {Unlit: true}}]}")
            ->Find<SkinnedMeshRenderer>();
    skin->SetMesh(Mesh::Create(skin, data));
    skin->Bones = {&Spawn("position: [1, 0, 4]")->GetTransform()};
    Shoot();
    EXPECT_TRUE(Looks(At({1, 0, 4}), Color::White));
}

TEST_F(DrawingTest, BlendsFarToNearAndFogMeetsTheHorizon) {
    View->Background = CameraBackground::Sky;
    Spawn(
        "components: [Environment: {FogColor: '#808080', FogStart: 20, FogEnd: 100, Clouds: 0, SkyColor: '#0000ff'}]");
    // The first three quads lie on one line from the eye, x = -z / 3, and are spawned nearest
    // first, so spawn order would blend them wrongly. From far to near, blue (0, 0, 1) plus green
    // is (0, 1, 1), and half red over that is (0.5, 0.5, 0.5). Red before green would end at (0.5,
    // 1, 0.5).
    Show("quad", "position: [-1, 0, 3]", "Color: '#ff000080', Blend: Transparent, Unlit: true");
    Show("quad", "position: [-2, 0, 6]", "Color: '#00ff00', Blend: Additive");
    Show("quad", "position: [-3, 0, 9]", "Color: '#0000ff', Unlit: true");
    Show("quad", "position: [30, 0, 150], scale: 30", "Color: '#ff0000', Unlit: true");
    Show("quad", "position: [70, 0, 150], scale: 30", "Color: '#ff0000', Unlit: true, Fog: 0");
    Shoot();
    EXPECT_TRUE(Looks(At({-1, 0, 3}), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Looks(At({30, 0, 150}), Color::Gray));
    EXPECT_TRUE(Looks(At({0, 0, 150}), Color::Gray));
    EXPECT_TRUE(Looks(At({70, 0, 150}), Color::Red));
    EXPECT_GT(AtPixel(80, 118).b, AtPixel(80, 118).r + 0.7f);
}

TEST_F(DrawingTest, LampsLightOnlyWhatIsInTheirReach) {
    Spawn("components: [Environment: {SunIntensity: 0, AmbientSky: '#000000', AmbientGround: '#000000'}]");
    Show("quad", "position: [0, 0, 10], scale: 30", "");
    // The spot looks along z at a wall 5 away. The wall's middle is 4 to the side, outside the
    // cone: even 30 degrees to either side would reach just 5 * tan 30 = 2.9. It is also 4 from
    // the other lamp, past its range of 3.
    Spawn("{position: [-4, 0, 5], components: [Light: {Kind: Spot, Color: '#ff0000', Range: 50, SpotAngle: 30}]}");
    Spawn("{position: [4, 0, 9.8], components: [Light: {Color: '#00ff00', Intensity: 2, Range: 3}]}");
    Shoot();
    EXPECT_TRUE(Looks(At({-4, 0, 10}), Color::Red));
    EXPECT_TRUE(Looks(At({4, 0, 10}), Color::Green));
    EXPECT_TRUE(Looks(At({0, 0, 10}), Color::Black));
}

TEST_F(DrawingTest, ViewportsLayersAndAClippedOverlayHoldAtAnyRenderScale) {
    // Draws over the upper right quarter, pixels 80 to 159 across and 60 to 119 up. With no layers
    // it shows just its background, so blue at (120, 90) means that the red quad stays out.
    Spawn(
        "components: [Camera: {Viewport: [0.5, 0.5, 0.5, 0.5], Order: 1, Layers: [], Background: Color, "
        "BackgroundColor: '#0000ff'}]");
    Show("quad", "position: [0, 0, 2], scale: 9", "Color: '#ff0000', Unlit: true");
    Service<Graphics>().Overlays.Add(
        {View, [](TriangleList& list) {
             // Starts at 11 and is 20 long, so it covers pixels 11 to 30 both ways, counted from
             // the lower left. The triangle reaches past its upper and right edges.
             list.Use(nullptr, Rect{11, 11, 20, 20});
             for (const Vector3 corner : {Vector3(0, 0, 0), Vector3(0, 99, 0), Vector3(99, 0, 0)})
                 list.AddVertex(corner, {}, Color::Green);
             list.AddTriangle(0, 1, 2);
         }});

    // At a quarter scale one rendered pixel spans four of the screen, yet the checks on either
    // side of the clip's edge must hold to the pixel.
    for (const float scale : {1.0f, 0.25f, 2.0f}) {
        RenderSettings::Current().RenderScale = scale;
        Shoot();
        EXPECT_TRUE(Looks(AtPixel(120, 90), Color::Blue)) << scale;
        EXPECT_TRUE(Looks(AtPixel(120, 30), Color::Red)) << scale;
        EXPECT_TRUE(Looks(AtPixel(11, 30), Color::Green)) << scale;
        EXPECT_TRUE(Looks(AtPixel(10, 30), Color::Red)) << scale;
        EXPECT_TRUE(Looks(AtPixel(11, 31), Color::Red)) << scale;
    }
}

TEST_F(DrawingTest, OnlyTheHighQualityLevelSmoothsEdges) {
    Show("quad", "position: [0, 0, 2], rotation: [0, 0, 20]", "Unlit: true");
    const auto greyPixels = [&](int level) {
        RenderSettings::Current().SetLevel(level);
        Shoot();
        // White on black gives grey where an edge covers part of a pixel. Such a pixel has three
        // channels between the limits, hence the division; an opaque alpha, 255, is outside them.
        return std::ranges::count_if(Shot.Bytes, [](uint8_t channel) { return channel > 30 && channel < 225; }) / 3;
    };
    EXPECT_EQ(greyPixels(0), 0);
    EXPECT_GT(greyPixels(1), 80);
}

// A fade of a day at no spacing would keep a point of every frame for a day.
TEST_F(DrawingTest, ATrailKeepsAtMostItsNumberOfPointsWhateverItsFadeAndSpacing) {
    const auto trail = Spawn("components: [TrailRenderer: {FadeTime: 86400, MinDistance: 0}]")->Find<TrailRenderer>();
    for (int frame = 0; frame < LoadBudget::MostTrailPoints + 500; ++frame) {
        trail->GetTransform().SetPosition({0, 0, frame * 0.01f});
        RunFrames();
    }
    EXPECT_EQ(trail->PointCount(), LoadBudget::MostTrailPoints);
}

TEST_F(DrawingTest, ParticlesTrailsAndLinesShowAndFade) {
    // The line's points and the emitted particle's position are in world space: they show at y =
    // -4 and y = 2 though the object stands at y = -2.
    const Ref<SceneObject> effects = Spawn(R"(
        position: [-3, -2, 8]
        components:
          - ParticleSystem: {Shape: Square, Material: {Unlit: true}, ColorOverLife: [[0, '#ffffff']]}
          - TrailRenderer: {FadeTime: 1, Width: 0.5, Material: {Unlit: true}, ColorOverLife: [[0, '#00ff00']]}
          - LineRenderer: {Points: [[-3, -4, 8], [3, -4, 8]], Width: 0.5, Colors: [[0, '#0000ff']]})");
    effects->Find<ParticleSystem>()->Emit({.Position = {0, 2, 8}, .Lifetime = 1, .Tint = Color::Red});
    // A frame has to run before the move, so that the trail has a point at x = -3 and crosses x =
    // 0 on its way to 3.
    RunFrames();
    effects->GetTransform().SetPosition({3, -2, 8});
    RunFrames();
    Shoot();
    EXPECT_TRUE(Looks(At({0, 2, 8}), Color::Red));
    EXPECT_TRUE(Looks(At({0, -2, 8}), Color::Green));
    EXPECT_TRUE(Looks(At({0, -4, 8}), Color::Blue));

    RunSeconds(1.2);
    Shoot();
    EXPECT_TRUE(Looks(At({0, 2, 8}), Color::Black));
    EXPECT_TRUE(Looks(At({0, -2, 8}), Color::Black));
}

// The camera's cut leaves out, in the unhidden right half, what stands nearer than the target's middle and may not show
// across a picture of it; the lines of sight that look past what it leaves out meet what the picture shows instead.
TEST_F(DrawingTest, ACutLeavesOutWhatStandsInFrontOfItsTargetInTheUnhiddenPartOnly) {
    const auto show = [&](std::string_view shape, std::string_view pose, std::string_view color) {
        return Show(shape, pose, fmt::format("Color: '{}', Unlit: true", color));
    };
    // The target's foot is at -5.5: below -4 everything shows, and ground facing up below its top at -2.5.
    const Ref<MeshRenderer> target = show("cube", "layer: Scenery, position: [2, -4, 10], scale: [1, 3, 1]", "#ff0000");
    // Hides the points tested below, all but the pillar's, so what stands behind it shows only
    // while the cut leaves it out.
    const Ref<MeshRenderer> wall = show("quad", "layer: Scenery, position: [0, 0, 5], scale: 20", "#00ff00");
    const Ref<MeshRenderer> pillar =
        show("quad", "layer: Vehicle, position: [2.5, 0.5, 4], scale: [0.6, 2, 1]", "#ff00ff");
    const Ref<MeshRenderer> rail =
        show("quad", "layer: Scenery, position: [2, -4.5, 9], scale: [1, 0.6, 1]", "#ff8000");
    const Ref<MeshRenderer> ground = show("plane", "layer: Scenery, position: [3.5, -3.2, 8]", "#ffffff");
    show("quad", "layer: Scenery, position: [5.5, -3.2, 8], rotation: [30, 0, 0], scale: 1.5", "#00ffff");
    const Ref<MeshRenderer> beyond = show("quad", "layer: Scenery, position: [4, 2, 12], scale: 2", "#ffff00");
    const Ref<MeshRenderer> backdrop = show("quad", "layer: Scenery, position: [0, 0, 30], scale: 100", "#0000ff");
    View->Unhidden = {0.5f, 0, 0.5f, 1};
    // The target is on the same layer as the wall, so the mask would not spare it; it is named as
    // an object too. The pillar's layer is not in the mask.
    View->LeftOut = CutAway{*MeshRenderer::WorldBoundsBelow(target->GetSceneObject()),
                            LayerMask::Only(wall->GetSceneObject().Layer()), &target->GetSceneObject()};
    struct Seen {
        Vector3 Point;
        Ref<MeshRenderer> By;
        Color Shown;
    };
    const Seen seen[] = {
        {{2, -4, 10}, target, Color::Red},          // the target itself is never left out
        {{-2, 0, 5}, wall, Color::Green},           // outside the unhidden part
        {{2.5f, 0.5f, 4}, pillar, Color::Magenta},  // not on the layers left out
        {{2, -4.5f, 9}, rail, {1, 0.5f, 0}},        // low
        {{3.5f, -3.2f, 8}, ground, Color::White},   // ground facing up, below the target's top
        {{5.5f, -3.2f, 8}, backdrop, Color::Blue},  // a bank as high
        {{4, 2, 12}, beyond, Color::Yellow},        // beyond the target's middle
    };
    const Vector3 eye = View->GetTransform().Position();
    const auto expect = [&](std::span<const Seen> points) {
        Shoot();
        for (const auto& [point, by, shown] : points) {
            const std::string where = fmt::format("at ({}, {}, {})", point.x, point.y, point.z);
            EXPECT_TRUE(Looks(At(point), shown)) << where;
            // The picture and the line of sight must agree on what is cut. The length has to reach
            // the backdrop: the line through (5.5, -3.2, 8) meets it after about 38.
            const std::optional<DrawnHit> hit =
                FirstDrawnAlong({eye, (point - eye).Normalized()}, 40, LayerMask::All(), nullptr,
                                [&](const DrawnHit& met) { return IsCutAway(*View, met); });
            ASSERT_TRUE(hit) << where;
            EXPECT_EQ(hit->By.Get(), by.Get()) << where;
        }
    };
    expect(seen);

    // A low target, its middle at -4: a rail in front of it, below what always shows, goes only where it hides the
    // target's upper half.
    target->GetTransform().SetLocalScale(Vector3::One);
    // Once scaled, it spans x 0.5 to 2.5. The line through x = 2.2 goes on to the cube's front at
    // about (2.3, -4, 9.5), so the rail goes there; the one through 0.8 passes left of the cube,
    // which starts at 1.5, and the rail stays.
    rail->GetTransform().SetLocalPosition({1.5f, -3.8f, 9});
    rail->GetTransform().SetLocalScale({2, 0.4f, 1});
    // The box does not follow the target, so it is measured again after the target moves or
    // changes size.
    View->LeftOut->Box = *MeshRenderer::WorldBoundsBelow(target->GetSceneObject());
    const Seen low[] = {{{2.2f, -3.8f, 9}, target, Color::Red}, {{0.8f, -3.8f, 9}, rail, {1, 0.5f, 0}}};
    expect(low);
    // As where the box round a vehicle on its side takes in the rail: it still goes where it hides the upper half.
    View->LeftOut->Box.Encapsulate(Vector3(2, -4, 8.5f));
    expect(low);

    // A tall target, its middle at -1 and what always shows below -2: a post in front of it that stops short of its
    // middle still goes, where it crosses the picture.
    target->GetTransform().SetLocalPosition({2, -1, 10});
    target->GetTransform().SetLocalScale({1, 5, 1});
    // Its top is at -1.3, below the target's middle, and the point tested, at y = -1.6, is above
    // the -2 under which things stay. The line through it passes beside the target, so the
    // backdrop shows.
    show("quad", "layer: Scenery, position: [3.6, -2, 7], scale: [0.6, 1.4, 1]", "#808080");
    View->LeftOut->Box = *MeshRenderer::WorldBoundsBelow(target->GetSceneObject());
    const Seen tall[] = {{{2, -1, 10}, target, Color::Red}, {{3.6f, -1.6f, 7}, backdrop, Color::Blue}};
    expect(tall);

    View->LeftOut.reset();
    Shoot();
    EXPECT_TRUE(Looks(At({2, -4, 10}), Color::Green));
    EXPECT_TRUE(Looks(At({4, 2, 12}), Color::Green));
}

}  // namespace
}  // namespace engine
