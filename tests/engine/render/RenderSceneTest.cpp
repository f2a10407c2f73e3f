// What the game relies on whether or not anything is drawn.

#include "engine/content/Content.h"
#include "engine/mesh/Coarsen.h"
#include "engine/mesh/Mesh.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sightline.h"
#include "engine/render/pipeline/SceneView.h"
#include "engine/scene/LoadBudget.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderSceneTest = test::EngineTest;

// Copies the raw bytes of the values, zeros included, in the byte order of the machine. The GLB
// format is little-endian, so the models built here come out right only on a little-endian
// machine. T has to be a plain type without padding, as float and uint32_t are.
template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// One triangle facing +z, in a node at x = 10 of glTF's axes. `from` in its description is replaced by `to`.
std::string TriangleModel(std::string_view from = "", std::string_view to = "") {
    // Both accessors read one buffer of 48 bytes: nine floats for the positions fill the first 36,
    // three indices the other 12. The numbers written at the end of the function have to keep to
    // this layout.
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Fin", "mesh": 0, "translation": [10, 0, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5125, "count":3, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 48}], "buffers": [{"byteLength": 48}]})";
    // Only the first occurrence is replaced. With the default arguments an empty text is found at
    // 0 and nothing changes. A `from` that the description does not contain makes find() return
    // npos and replace() throw, so a test whose pattern no longer fits fails rather than running
    // on an undamaged model.
    json.replace(json.find(from), from.size(), to);
    // A GLB chunk has to end on a multiple of four bytes, and JSON is filled up with spaces. This
    // adds one to four of them: 701 characters become 704, and 704 become 708, which is longer
    // than needed but still aligned.
    json.append(4 - json.size() % 4, ' ');
    const std::string numbers = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) + BytesOf<uint32_t>({0, 1, 2});
    // Taken after the padding, since the length in the chunk's header counts the spaces too.
    const auto size = static_cast<uint32_t>(json.size());
    // The 76 bytes beside the JSON are 12 of file header, 8 of header for each of the two chunks
    // and 48 of numbers. The last word before the numbers is the binary chunk's type, "BIN" and a
    // zero byte when stored little-endian.
    return "glTF" + BytesOf<uint32_t>({2, size + 76, size}) + "JSON" + json + BytesOf<uint32_t>({48, 0x4e4942}) +
           numbers;
}

// glTF's x axis points the other way from ours, so x changes sign on loading. A part named after #
// comes in its node's own space, where the vertex at 1 lands at -1; the whole model includes the
// node's shift of 10, so the same vertex lands at -11.
TEST_F(RenderSceneTest, AModelComesInOurAxesWithItsMaterialsBySlot) {
    WriteContent("fin.glb", TriangleModel());
    const Ref<Mesh> part = Content::Load<Mesh>("fin#Fin");
    EXPECT_EQ(part->Vertices()[1], Vector3(-1, 0, 0));
    EXPECT_EQ(Content::Load<Mesh>("fin")->Vertices()[1], Vector3(-11, 0, 0));
    // Reads corners through the indices, because their order is what is tested. Negating x alone
    // would turn the triangle round and make the cross product point back; it stays forward only
    // if loading reverses the order of the corners as well.
    const auto corner = [&](int index) { return part->Vertices()[part->Indices()[index]]; };
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), Vector3::Forward);
    // The file gives no normals, so this one has to be worked out from the triangle.
    EXPECT_EQ(part->Data().Normals[0], Vector3::Forward);

    const Ref<Material> own = Spawn("components: [MeshRenderer: 'fin#Fin']")->Find<Renderer>()->Materials().at(0);
    EXPECT_EQ(own, Content::Load<Material>("fin#Paint.material"));
    // glTF states colours in linear light while MainColor holds them as displayed: 0.214 linear is
    // about 0.5 in sRGB.
    EXPECT_NEAR(own->MainColor.r, 0.5f, 0.01f);
    // Slots are addressed by the name of the material in the model, here Paint, and not by their
    // number.
    const auto repainted = Spawn("components: [MeshRenderer: {Mesh: fin, Slots: {Paint: {Color: '#00ff00'}}}]");
    EXPECT_EQ(repainted->Find<Renderer>()->Materials().at(0)->MainColor, Color::Green);
}

TEST_F(RenderSceneTest, DamagedFilesGiveAnErrorThatNamesThem) {
    const std::string picture = Content::ReadFile("textures/coin.png").value();
    // Each entry breaks one thing. The JSON is cut off in the middle; 3000000 positions are
    // claimed from 48 bytes; index 2 is used with only two vertices; node 0 is its own child;
    // material 7 is asked of a list of one; a texture points to image -1. The pictures are plain
    // text and half of a real PNG.
    const std::pair<std::string, std::string> files[] = {
        {"empty.glb", ""},
        {"short.glb", TriangleModel().substr(0, 300)},
        {"overrun.glb", TriangleModel(R"("count": 3)", R"("count": 3000000)")},
        {"index.glb", TriangleModel(R"("count": 3)", R"("count": 2)")},
        {"loop.glb", TriangleModel(R"("mesh": 0)", R"("children": [0])")},
        {"slot.glb", TriangleModel(R"("material": 0)", R"("material": 7)")},
        {"texture.glb", TriangleModel(R"("baseColorFactor": [0.214, 0, 1, 1]}}],)",
                                      R"("baseColorTexture": {"index": 0}}}], "textures": [{"source": -1}],)")},
        {"text.png", "not a picture"},
        {"cut.png", picture.substr(0, picture.size() / 2)}};
    for (const auto& [name, bytes] : files) {
        WriteContent(name, bytes);
        // A damaged file gives an empty reference and an error in the log. Loading must not throw,
        // or the loop would end at the first file.
        EXPECT_FALSE(Content::Load<Asset>(name)) << name;
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(name))) << name;
        // in words of its own, not those of the library that found it
        EXPECT_THAT(errors, testing::Each(testing::Not(testing::ContainsRegex("_M_|::at|std::")))) << name;
    }
}

// A renderer can do without its mesh and an object spawned with a broken one still exists, whereas
// ModelParts cannot, so the whole object that holds it fails to load.
TEST_F(RenderSceneTest, AModelThatCannotBeReadIsToldOnceAndLeftOutUnlessItIsNeeded) {
    WriteContent("short.glb", TriangleModel().substr(0, 300));
    const auto shown = Spawn("components: [MeshRenderer: short]");
    EXPECT_FALSE(shown->Find<MeshRenderer>()->SharedMesh());
    EXPECT_TRUE(TookError("short.glb"));
    // Frames have to run with a renderer that has no mesh.
    RunFrames();

    // Asks for the same broken file again, through another component syntax and then directly. The
    // check at the end of the test finds no further error with its name, so the failure is
    // remembered and not reported at each request.
    Spawn("components: [MeshRenderer: {Mesh: short}]");
    EXPECT_FALSE(Content::Load<Mesh>("short"));
    WriteContent("parts.yaml", "components: [ModelParts: short]");
    EXPECT_FALSE(Content::Load<SceneObject>("parts"));
    // The error names the file that needs the model and the line in it, not the broken model,
    // which has had its own error already.
    EXPECT_TRUE(TookError("parts.yaml:1: ModelParts needs a Model"));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("short.glb"))));
}

TEST_F(RenderSceneTest, CamerasSeeAndProjectWithoutAWindow) {
    const Ref<Renderer> cube =
        Spawn("{position: [20, 0, 0], components: [MeshRenderer: 'primitives#cube']}")->Find<Renderer>();
    // With no camera in the scene nothing counts as seen.
    EXPECT_FALSE(cube->IsSeenByCamera());
    // The camera has the right half of a screen of 1280 by 720, so the middle of its picture is at
    // pixel 640 + 320 = 960 across and 360 up. It looks along +z at first and misses the cube on
    // the x axis; a turn of 90 degrees brings the cube straight ahead.
    const Ref<Camera> camera =
        Spawn("{tag: MainCamera, components: [Camera: {Viewport: [0.5, 0, 0.5, 1]}]}")->Find<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FALSE(cube->IsSeenByCamera());
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(cube->IsSeenByCamera());

    // The third coordinate is the depth in metres, which ScreenToWorld needs to find the point
    // again.
    EXPECT_LT(Distance(camera->WorldToScreen({20, 0, 0}), {960, 360, 20}), 0.01f);
    // Looking along +x, the camera has -z on its right, so this point lies right of the middle and
    // above it. Screen y grows upwards.
    const Vector3 point(20, 3, -4);
    const Vector3 pixel = camera->WorldToScreen(point);
    EXPECT_GT(pixel.x, 960);
    EXPECT_GT(pixel.y, 360);
    EXPECT_LT(Distance(camera->ScreenToWorld(pixel), point), 0.001f);
    // The camera stands at the origin, so the direction to the point is the point itself,
    // normalized.
    EXPECT_LT(Distance(camera->ScreenRay(pixel.XY()).Direction, point.Normalized()), 0.001f);

    cube->GetTransform().SetPosition({-20, 0, 0});
    EXPECT_FALSE(cube->IsSeenByCamera());
}

// What is drawn, what a point projects to and where a tap points agree once the picture is slid and widened.
TEST_F(RenderSceneTest, TheLensSlidesAndWidensThePictureWithoutTurningTheCamera) {
    const Ref<Camera> camera = Spawn("{components: [Camera: {Viewport: [0.5, 0, 0.5, 1]}]}")->Find<Camera>();
    const Vector3 ahead(0, 0, 20);
    const Vector3 point(3, -2, 20);
    // Each round sets the lens back first, as both use the same camera and the plain picture is
    // the measure for the changed one.
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        camera->LensShift = Vector2::Zero;
        camera->Zoom = 1;
        const Vector3 plain = camera->WorldToScreen(point);
        EXPECT_LT(Distance(camera->WorldToScreen(ahead), {960, 360, 20}), 0.01f) << orthographic;

        camera->LensShift = {0.25f, -0.1f};  // of the 640 by 720 pixels that it has
        camera->Zoom = 0.5f;
        const float fieldOfView = camera->FieldOfView;
        const Vector3 pixel = camera->WorldToScreen(point);
        // The shift is a share of the camera's own part of the screen: 960 + 0.25 * 640 = 1120 and
        // 360 - 0.1 * 720 = 288. What lies straight ahead moves by just that much, whatever the
        // zoom.
        EXPECT_LT(Distance(camera->WorldToScreen(ahead), {1120, 288, 20}), 0.01f) << orthographic;
        // Offsets are measured from the shifted middle, because the zoom scales round it: at 0.5
        // everything lies half as far from it as in the plain picture.
        EXPECT_LT(Distance(pixel.XY() - Vector2(1120, 288), (plain.XY() - Vector2(960, 360)) / 2), 0.01f)
            << orthographic;
        EXPECT_EQ(camera->FieldOfView, fieldOfView);

        // The matrix used for drawing gives -1 to 1 across the picture, WorldToViewport 0 to 1,
        // hence the doubling and the subtraction of one.
        const Vector3 drawn = camera->ViewProjection().ProjectPoint(point);
        const Vector3 seen = camera->WorldToViewport(point);
        EXPECT_LT(Distance(drawn.XY(), seen.XY() * 2 - Vector2::One), 0.001f) << orthographic;
        EXPECT_LT(Distance(camera->ScreenToWorld(pixel), point), 0.001f) << orthographic;
        // The distance is taken from the ray's own origin, since an orthographic camera's rays do
        // not all start at the camera's position.
        const Ray ray = camera->ScreenRay(pixel.XY());
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.Origin, point)), point), 0.01f) << orthographic;
    }
}

TEST_F(RenderSceneTest, RepeatedSceneryIsCulledAndDrawnInOneGo) {
    const Ref<SceneObject> post = Spawn("components: [MeshRenderer: {Mesh: 'primitives#cube', CastsShadow: false}]");
    post->GetTransform().SetPosition({0, 0, 2900});  // too small to notice
    // The copies stand at z = 95, 85 and so on down to -95. Ten lie in front of the camera, the
    // nearest at 5, and ten behind it, where they are culled.
    for (int i = 0; i < 20; ++i) Instantiate(post, {0, 0, 100.0f - 10 * i - 5}, Quaternion::Identity);

    const SceneView view(*Make<Camera>(), {.SunIntensity = 0}, QualityLevel{});
    // Asserted, as the lines below read the first batch and would run past the end of an empty
    // list.
    ASSERT_EQ(view.Opaque.size(), 1u);
    EXPECT_EQ(view.Opaque[0].InstanceCount, 10u);
    // Row 2, column 3 of an instance's matrix is its z position.
    EXPECT_EQ(view.Instances[view.Opaque[0].FirstInstance].Rows[2][3], 5) << "nearest first";
}

TEST_F(RenderSceneTest, AViewDistanceLeavesOutWhatLiesDeeperThanIt) {
    const Ref<SceneObject> post = Spawn("components: [MeshRenderer: {Mesh: 'primitives#cube', CastsShadow: false}]");
    post->GetTransform().SetPosition({0, 0, 450});
    Instantiate(post, {0, 0, 600}, Quaternion::Identity);
    // It is about 541 m away (the root of 300² + 450²) but only 450 m deep. The limit is on depth
    // along the view, so 500 keeps this one and drops the one at 600.
    Instantiate(post, {300, 0, 450}, Quaternion::Identity);  // farther than 500 m, yet no deeper than the first

    const auto seen = [&](float viewDistance) {
        // With a smallest detail of 0 no cube is dropped for its size, which leaves depth as the
        // only reason.
        const SceneView view(*Make<Camera>(), {.SunIntensity = 0}, {.SmallestDetail = 0, .ViewDistance = viewDistance});
        return view.Opaque.empty() ? 0u : view.Opaque[0].InstanceCount;
    };
    EXPECT_EQ(seen(500), 2u);
    EXPECT_EQ(seen(Infinity), 3u);
}

TEST_F(RenderSceneTest, TheShadowMapGrowsWithTallScreensExceptAtTheCheapestQuality) {
    const Ref<RenderSettings> settings = Content::Load<RenderSettings>("render_settings");
    // Relies on the levels being listed from cheapest to best. The two references point into the
    // settings, which the Ref above keeps alive.
    const QualityLevel& cheapest = settings->Levels.front();
    const QualityLevel& best = settings->Levels.back();
    for (const float lines : {480.0f, 1080.0f, 2160.0f}) EXPECT_EQ(cheapest.ShadowMapSizeFor(lines), 512) << lines;
    EXPECT_EQ(best.ShadowMapSizeFor(720), 2048);
    EXPECT_EQ(best.ShadowMapSizeFor(1080), 2048);
    // The size grows with the lines of the screen from 1080 on. 2048 * 1440 / 1080 is about 2731,
    // and the expected 2816 is the next multiple of 256. Twice the lines give twice the size,
    // 4096, and there it stops.
    EXPECT_EQ(best.ShadowMapSizeFor(1440), 2816);
    EXPECT_EQ(best.ShadowMapSizeFor(2160), 4096);
    EXPECT_EQ(best.ShadowMapSizeFor(4320), 4096);
}

TEST_F(RenderSceneTest, ACoarseMeshHasFewerTrianglesAndStaysClosed) {
    const MeshData& fine = Content::Load<Mesh>("primitives#sphere")->Data();
    const MeshData coarse = Coarsen(fine, 0.25f, Likeness::Outline);
    ASSERT_GT(coarse.Indices.size(), 0u);
    EXPECT_LT(coarse.Indices.size(), fine.Indices.size() / 3);
    // The sphere has a radius of 0.5, so no vertex may drift more than 3 cm off its surface.
    for (const Vector3 position : coarse.Positions) EXPECT_NEAR(position.Length(), 0.5f, 0.03f);

    // Counts the directed edges. In a closed surface whose triangles all face outwards, neighbours
    // run along their shared edge in opposite directions, so each edge must occur as often as its
    // reverse. This compares indices and so needs corners at one place to be a single vertex, as
    // Likeness::Outline makes them.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    // The second index is the next corner of the same triangle, wrapping at its end: for i = 5 it
    // is 5 - 2 + 0 = 3.
    for (size_t i = 0; i < coarse.Indices.size(); ++i)
        ++edges[{coarse.Indices[i], coarse.Indices[i - i % 3 + (i + 1) % 3]}];
    // Looking up a reverse that is missing adds it with a count of 0, which fails the comparison.
    // Adding to a std::map during the loop leaves its iterators valid. The extra parentheses keep
    // the macro from splitting at the comma inside the braces.
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, (edges[{edge.second, edge.first}]));

    const MeshData& cube = Content::Load<Mesh>("primitives#cube")->Data();
    // A cube has four vertices for each of its six faces, 24 in all, so that each face keeps its
    // own normal. Outline ignores normals and joins them to the 8 corners.
    EXPECT_EQ(Coarsen(cube, 0.25f, Likeness::Shading).Positions.size(), 24u) << "sharp edges stay";
    EXPECT_EQ(Coarsen(cube, 0.25f, Likeness::Outline).Positions.size(), 8u);
}

TEST_F(RenderSceneTest, ParticlesComeAtTheirRateFlyAndEnd) {
    const Ref<ParticleSystem> stream =
        Spawn("components: [ParticleSystem: {Rate: 50, Variation: 0}]")->Find<ParticleSystem>();
    RunSeconds(3);
    // The steady number is rate times lifetime: 50 a second, each living the default second.
    EXPECT_NEAR(stream->ParticleCount(), 50, 2);

    const Ref<ParticleSystem> burst =
        Spawn("components: [ParticleSystem: {Burst: 8, Looping: false, Duration: 0.1, MaxParticles: 20, Gravity: 1}]")
            ->Find<ParticleSystem>();
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 8) << "activating and playing together is one burst";
    burst->Emit(100);
    // Of the 100 asked for only 12 find room beside the 8, since MaxParticles is 20. The rest are
    // dropped without an error.
    EXPECT_EQ(burst->ParticleCount(), 20);
    // The duration of 0.1 s and the particles' lifetime of a second are both over by then.
    RunSeconds(1.1);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(burst->ParticleCount(), 0);

    burst->Emit({.Velocity = {3, 0, 0}, .Lifetime = 2});
    // 50 frames are one second. The lone particle has then gone 3 m across and fallen 9.81 / 2 =
    // 4.905 m, and as nothing else lives, the middle of the bounds is its place. Simply adding up
    // speed frame by frame would end near 5.00 or 4.81, outside the tolerance.
    RunFrames(50);
    EXPECT_LT(Distance(burst->WorldBounds().Center, {3, -4.905f, 0}), 0.01f);
}

TEST_F(RenderSceneTest, TheWorldsParticlesStayWithinItsBudgetAndComeBackAsTheyEnd) {
    const auto count = [] { return LoadBudget::Particles.Held(); };
    ASSERT_EQ(count(), 0u);
    // Each within its own limit; two of them fill the world.
    const std::string most = fmt::format(
        "components: [ParticleSystem: {{Burst: {0}, MaxParticles: {0}, StartLifetime: 1000, Looping: false}}]",
        LoadBudget::MostParticles / 2);
    // A lifetime of 1000 s keeps these particles alive throughout the test, so room comes back
    // only when something is cleared or destroyed.
    const Ref<SceneObject> first = Spawn(most);
    const Ref<ParticleSystem> second = Spawn(most)->Find<ParticleSystem>();
    EXPECT_EQ(count(), LoadBudget::MostParticles);

    // Play goes on: the systems that find no room wait for it, with one warning.
    const Ref<ParticleSystem> late =
        Spawn("{name: Late, components: [ParticleSystem: {Rate: 100, StartLifetime: 1000}]}")->Find<ParticleSystem>();
    // Lets Late find the world full before the second system exists, so that the one warning must
    // carry its name.
    RunFrames(5);
    const Ref<ParticleSystem> later =
        Spawn("components: [ParticleSystem: {Burst: 10, StartLifetime: 1000, Looping: false}]")->Find<ParticleSystem>();
    RunSeconds(1);
    EXPECT_EQ(late->ParticleCount() + later->ParticleCount(), 0);
    EXPECT_EQ(count(), LoadBudget::MostParticles);
    const auto warnings = std::ranges::count_if(
        Log::Entries(), [](const LogEntry& entry) { return entry.Text.find("particles of") != std::string::npos; });
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Logged("the particles of 'Late'")) << "it names the first that found the world full";

    // What ends or goes gives its room back.
    second->Clear();
    first->Destroy();
    RunSeconds(1);
    // One second at a rate of 100. What Late could not emit while it waited is not made up for, or
    // there would be about 200.
    EXPECT_NEAR(late->ParticleCount(), 100, 2);
    EXPECT_EQ(count(), std::size_t(late->ParticleCount() + later->ParticleCount()));
    late->GetSceneObject().Destroy();
    later->GetSceneObject().Destroy();
    // Destroyed objects give their particles back in the frames that follow, not within the call.
    RunFrames(2);
    EXPECT_EQ(count(), 0u);
}

TEST_F(RenderSceneTest, TheDirectorEasesToTheForemostShotEvenWhenTimeStands) {
    LoadScene(R"(
        - {name: Main, position: [0, 0, -10], components: [Camera, CameraDirector: {enabled: false, BlendTime: 1}]}
        - {name: Car, tag: Player, position: [0, 0, 10], rotation: [0, 90, 0]}
        - {name: Side, components: [VirtualCamera: {Priority: 1, TargetTag: Player, Offset: [0, 0, 10], FieldOfView: 30}]}
        - {name: Other, position: [0, 99, 0], components: [VirtualCamera]})");
    const Transform& camera = Named("Main")->GetTransform();
    // A disabled director leaves the camera where the scene put it.
    EXPECT_EQ(camera.Position(), Vector3(0, 0, -10));

    // With time standing still the blend has to run on real time, as it must in a paused game.
    Time::SetScale(0);
    On<CameraDirector>("Main")->SetEnabled(true);
    RunFrames(25);
    // 25 frames are half of the blend time of a second. The offset turns with the car, which faces
    // +x, so the shot is at (10, 0, 10), and half way there from (0, 0, -10) is (5, 0, 0).
    EXPECT_LT(Distance(camera.Position(), {5, 0, 0}), 0.01f);
    RunFrames(30);
    EXPECT_LT(Distance(camera.Position(), {10, 0, 10}), 0.01f);
    EXPECT_LT(Distance(camera.Forward(), Vector3::Left), 0.01f);
    EXPECT_FLOAT_EQ(On<Camera>("Main")->FieldOfView, 30);
}

// Half way between a fallen rider and the motorcycle that slid on, a blend would show neither.
TEST_F(RenderSceneTest, TheDirectorCutsToAShotOfSomethingElseAndEasesBetweenShotsOfTheSame) {
    LoadScene(R"(
        - {name: Main, components: [Camera, CameraDirector: {BlendTime: 1}]}
        - {name: Rider, position: [0, 0, 10]}
        - {name: Bike, tag: Player, position: [20, 0, 10]}
        - {name: Fall, components: [VirtualCamera: {Priority: 2, Target: Rider, Offset: [0, 0, -10]}]}
        - {name: End, components: [VirtualCamera: {TargetTag: Player, Offset: [0, 0, -10]}]}
        - {name: Near, active: false, components: [VirtualCamera: {Priority: 1, TargetTag: Player, Offset: [0, 0, -5]}]})");
    const Transform& camera = Named("Main")->GetTransform();
    // Longer than the blend time, so that any blend at the start is over.
    RunSeconds(1.5);
    EXPECT_LT(Distance(camera.Position(), {0, 0, 0}), 0.01f);

    // Of the shots left only End is active. It has another target, the bike, so the camera must be
    // at its place within a few frames although the blend time is a second.
    Named("Fall")->SetActive(false);
    RunFrames();
    EXPECT_LT(Distance(camera.Position(), {20, 0, 0}), 0.01f);
    EXPECT_LT(Distance(camera.Forward(), Vector3::Forward), 0.01f);

    Named("Near")->SetActive(true);
    RunFrames();
    // Near has the same target as End, so the camera is still on its way over the 5 m between
    // them. A cut would have put it there already.
    EXPECT_GT(Distance(camera.Position(), {20, 0, 5}), 1);
    RunSeconds(1.5);
    EXPECT_LT(Distance(camera.Position(), {20, 0, 5}), 0.01f);
}

// A cube of 1 m has a ball of 0.87 m around it: at 60 degrees it fills a quarter of the height from 6 m.
TEST_F(RenderSceneTest, AShotStepsBackToFrameItsTargetShortOfWhatStandsBehind) {
    int scene = 0;
    // A ball of radius 0.87 fills a share s of the height from 0.87 / (s * tan 30°): 6 m for 0.25
    // and 1.67 m for 0.9. The wall's near face is at 4.4 m, so it holds the first shot at 3.95,
    // 0.45 m short of it, and does not touch the closer one.
    for (const auto& [share, wall, distance] :
         {std::tuple{0.25f, false, 6.0f}, {0.25f, true, 3.95f}, {0.9f, true, 1.67f}}) {
        // The wall is in the scene each time and only switched on or off. Its flag comes first
        // among the arguments because the text uses it before the share.
        LoadScene(fmt::format(R"(
            - {{name: Main, position: [0, 0, -2], components: [Camera, CameraDirector: {{BlendTime: 0}}]}}
            - {{tag: Player, components: [MeshRenderer: 'primitives#cube']}}
            - {{active: {}, layer: Scenery, position: [0, 0, -4.5], components: [BoxCollider: {{Size: [10, 10, 0.2]}}]}}
            - name: Shot
              components:
                - VirtualCamera: {{TargetTag: Player, StartsAtCamera: true, Follows: true, TargetShare: {},
                                   FieldOfView: 60, Obstacles: Scenery}})",
                              wall, share),
                  fmt::format("Shot{}", ++scene));
        RunFrames(2);
        EXPECT_LT(Distance(Named("Main")->GetTransform().Position(), {0, 0, -distance}), 0.01f) << scene;
    }
}

// From 10 m in front of its target, the picture at a zoom of 1 reaches 5.1 m to each side at 5 m; at 2 half as far,
// and at 0.05 twenty times as far. A wall there is in the way only where the lens that draws it shows it.
TEST_F(RenderSceneTest, AShotKeepsClearThePictureThatTheLensDraws) {
    int scene = 0;
    // The first wall covers x from 3 to 8: inside the 5.1 m of zoom 1, outside the 2.6 m of zoom
    // 2. The last covers 55 to 105, which only the picture of about 103 m at zoom 0.05 reaches.
    // Each text carries the scale along with the position.
    for (const auto& [zoom, wall, moves] : {std::tuple{1.0f, "[5.5, 0, -5], scale: [5, 20, 1]", true},
                                            {2.0f, "[5.5, 0, -5], scale: [5, 20, 1]", false},
                                            {0.05f, "[80, 0, -5], scale: [50, 100, 1]", true}}) {
        LoadScene(fmt::format(R"(
            - {{name: Main, tag: MainCamera, position: [0, 0, -10], components: [Camera: {{Zoom: {}}}, CameraDirector: {{BlendTime: 0}}]}}
            - {{tag: Player, components: [MeshRenderer: 'primitives#cube']}}
            - {{layer: Scenery, position: {}, components: [MeshRenderer: 'primitives#cube']}}
            - {{name: Shot, components: [VirtualCamera: {{TargetTag: Player, Offset: [0, 0, -10], Follows: true, ClearOf: Scenery}}]}})",
                              zoom, wall),
                  fmt::format("Zoom{}", ++scene));
        // The search for a clear place is spread over frames, so one frame would not do.
        RunFrames(10);
        EXPECT_EQ(Distance(Named("Main")->GetTransform().Position(), {0, 0, -10}) > 1, moves) << zoom;
    }
}

// A target that runs on at 10 m/s into a block that hides it from every side, 4 m ahead: the shot's place is clear
// for now but none stays clear, and the search for one, spread over frames, keeps finding none. Whichever frame a
// post comes between them, the shot goes round it on the next: a covered place does not wait for that search.
TEST_F(RenderSceneTest, ACoveredShotGoesRoundAtOnceWhileNoPlaceStaysClear) {
    constexpr float Step = 0.2f;  // m a frame
    // Each round starts a fresh scene and lets the post appear one frame later than the round
    // before, so that it meets the search at 40 different stages.
    for (int frames = 0; frames < 40; ++frames) {
        LoadScene(R"(
            - {name: Main, tag: MainCamera, components: [Camera, CameraDirector: {BlendTime: 0}]}
            - {name: Rider, tag: Player, components: [MeshRenderer: 'primitives#cube']}
            - {name: Block, layer: Scenery, position: [0, 0, 4], scale: [2, 2, 2], components: [MeshRenderer: 'primitives#cube']}
            - {name: Post, active: false, layer: Scenery, position: [0, 0, -8], scale: [0.6, 0.6, 0.1], components: [MeshRenderer: 'primitives#cube']}
            - {name: Shot, components: [VirtualCamera: {TargetTag: Player, Offset: [0, 0, -10], Follows: true, ClearOf: Scenery}]})",
                  fmt::format("Frames{}", frames));
        float z = 0;
        const auto ride = [&] {
            z += Step;
            Named("Rider")->GetTransform().SetPosition({0, 0, z});
            // Block and post keep their distance to the rider, so the view changes only when the
            // post is switched on. The post moves while it is inactive too, and so appears 2 m in
            // front of the shot.
            Named("Block")->GetTransform().SetPosition({0, 0, z + 4});
            Named("Post")->GetTransform().SetPosition({0, 0, z - 8});
            RunFrames();
        };
        for (int frame = 0; frame < frames + 2; ++frame) ride();
        const Transform& camera = Named("Main")->GetTransform();
        // The shot has to be in its plain place before the post comes, or the check after it would
        // prove nothing.
        ASSERT_LT(Distance(camera.Position(), {0, 0, z - 10}), 0.01f) << frames;
        Named("Post")->SetActive(true);
        // A single frame, as the shot must not wait for the search.
        ride();
        const Vector3 way = Vector3(0, 0, z) - camera.Position();
        // The line ends in the middle of the rider, who is left out, as his own surface would
        // otherwise always be met.
        EXPECT_FALSE(FirstDrawnAlong({camera.Position(), way.Normalized()}, way.Length(), LayerMask::All(),
                                     Named("Rider").Get()))
            << frames;
    }
}

// Under a roof that shows across the picture from every place round the target, and from above it hides the target,
// a post comes between the shot and its target. No place is clear, and the shot goes round to where least is covered,
// beside the post, rather than staying behind it.
TEST_F(RenderSceneTest, AShotWithNoClearPlaceGoesWhereTheLeastIsCovered) {
    LoadScene(R"(
        - {name: Main, tag: MainCamera, components: [Camera, CameraDirector: {BlendTime: 0}]}
        - {name: Rider, tag: Player, components: [MeshRenderer: 'primitives#cube']}
        - {name: Roof, layer: Scenery, position: [0, 1.25, 0], scale: [60, 0.2, 60], components: [MeshRenderer: 'primitives#cube']}
        - {name: Post, active: false, layer: Scenery, position: [0, 0, -5], scale: [0.6, 4, 0.6], components: [MeshRenderer: 'primitives#cube']}
        - {name: Shot, components: [VirtualCamera: {TargetTag: Player, Offset: [0, 0, -10], Follows: true, ClearOf: Scenery}]})");
    RunFrames(2);
    const Transform& camera = Named("Main")->GetTransform();
    // Tells whether something other than the rider is drawn between the camera and the origin,
    // where he stands.
    const auto hidden = [&] {
        const Vector3 way = Vector3::Zero - camera.Position();
        return FirstDrawnAlong({camera.Position(), way.Normalized()}, way.Length(), LayerMask::All(),
                               Named("Rider").Get())
            .has_value();
    };
    // Shows that the roof alone does not hide him, so that a hidden rider later can only be due to
    // the post.
    ASSERT_FALSE(hidden());
    Named("Post")->SetActive(true);
    // The search for the least covered place goes on over frames, nearest places first.
    RunFrames(30);
    EXPECT_FALSE(hidden());
}

TEST_F(RenderSceneTest, DebugLinesLastTheirTime) {
    DebugDraw::Box({}, Vector3::One, {}, Color::Red);
    DebugDraw::Line({}, Vector3::Up, Color::Red, 1);
    // Twelve edges of the box and the one line. The box is given no time and is gone by the next
    // check, while the line lasts its second.
    EXPECT_EQ(DebugDraw::LineCount(), 13);
    RunSeconds(0.5);
    EXPECT_EQ(DebugDraw::LineCount(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(DebugDraw::LineCount(), 0);
}

TEST(DesktopTest, OpensOnlyWebAndMailAddresses) {
    // Characters that mean something to a shell do not make a web address unfit, whereas a line
    // break at its end does. Paths, file addresses, options and empty text are refused because
    // they do not begin as a web or mail address.
    EXPECT_TRUE(IsOpenableAddress("https://example.org/a?b=$(c)"));
    for (const char* address : {"", "/bin/sh", "file:///etc/passwd", "--help", "https://example.org/\n"})
        EXPECT_FALSE(IsOpenableAddress(address)) << address;
}

}  // namespace
}  // namespace engine
