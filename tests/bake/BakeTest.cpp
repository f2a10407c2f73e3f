/*
 * Checks the bakery from recipe text to finished files, and then the game's own art. The BakeTest
 * cases write small recipes into a temporary folder and either build one directly, to look at its
 * mesh or samples, or bake the whole folder and read the output back with independent loaders. The
 * GameArt cases build the recipes under `art` and test rules that the game's sounds and vehicles
 * have to share.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <tiny_gltf.h>
#include <unistd.h>

#include <complex>
#include <glm/glm.hpp>
#include <numbers>
#include <set>

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/Recipe.h"
#include "bake/model/Model.h"
#include "bake/sound/Sound.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The folder carries the process id, so test processes running side by side do not share files. It
// is deleted after each test, which therefore starts without earlier output.
class BakeTest : public testing::Test {
protected:
    ~BakeTest() override { fs::remove_all(Folder); }

    void Write(const std::string& file, const std::string& text) { WriteFile(Art / file, text); }
    BakeReport Bake(uint64_t toolVersion = 1) { return BakeAll(Art, Out, toolVersion); }

    // Builds the file's first recipe without baking, so a test sees the result before it is
    // encoded into an output file.
    template <class Build>
    auto Make(const std::string& file, const std::string& text, Build build) {
        Write(file, text);
        Library library(Art);
        return build(LoadRecipes(library, file).front().Source);
    }

    // Declared before Art and Out, which are initialised from it.
    const fs::path Folder = fs::temp_directory_path() / ("hairpin-bake-" + std::to_string(getpid()));
    const fs::path Art = Folder / "art";
    const fs::path Out = Folder / "out";
};

/// Calls `check(name, source)` for each of the game's own recipes whose file name begins with `prefix`.
template <class Check>
void ForGameRecipes(const std::string& prefix, Check check) {
    // The path is relative, so these tests have to run from the folder that holds `art`.
    Library library("art");
    for (const std::string& file : FindRecipeFiles("art"))
        if (file.starts_with(prefix))
            for (const Recipe& recipe : LoadRecipes(library, file)) check(recipe.Name, recipe.Source);
}

// Adds up the signed pyramids between the origin and each face. In a closed mesh the parts outside
// the shape cancel, so its place does not matter, and faces that point inwards make the result
// negative. That is how the shapes test also proves the facing.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const Face& face : mesh) volume += glm::dot(face.Area(), face.Centre()) / 3;
    return volume;
}

// Counts each edge up in one direction and down in the other, so two neighbours with the same
// facing cancel to 0. A hole leaves 1 or -1, and a triangle turned the wrong way leaves 2 or -2. A
// triangle with two corners in one place fails as well, since that edge counts -1 with nothing
// against it.
bool IsWatertight(const Mesh& triangles) {
    std::map<std::pair<std::array<int, 3>, std::array<int, 3>>, int> unmatched;
    for (const Face& face : triangles) {
        for (size_t i = 0; i < 3; ++i) {
            const auto from = PlaceKey(face.Corners[i].Position), to = PlaceKey(face.Corners[(i + 1) % 3].Position);
            unmatched[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    return std::ranges::all_of(unmatched, [](const auto& edge) { return edge.second == 0; });
}

// Points into the first buffer of `file`, which must outlive the pointer. It expects the
// accessor's data to begin where its buffer view begins.
template <class Element>
const Element* Elements(const tinygltf::Model& file, int accessor) {
    const size_t offset = file.bufferViews[size_t(file.accessors[size_t(accessor)].bufferView)].byteOffset;
    return reinterpret_cast<const Element*>(file.buffers[0].data.data() + offset);
}

// Correlates the first channel with one frequency. The factor 2 over the number of samples makes a
// sine of amplitude 0.5 give 0.5, provided the window holds whole cycles, as 0.25 seconds of 440
// Hz do with 110.
float StrengthAt(const Sound& sound, double frequency, double from, double to) {
    std::complex<double> sum;
    for (auto i = size_t(from * sound.Rate); i < size_t(to * sound.Rate); ++i)
        sum +=
            std::polar(1.0, 2 * std::numbers::pi * frequency * double(i) / sound.Rate) * double(sound.Channels[0][i]);
    return float(2 * std::abs(sum) / ((to - from) * sound.Rate));
}

TEST_F(BakeTest, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes follow by hand. Four sides make a square of area 2 inside a circle of radius 1,
    // so the cylinder has 2 * 3 = 6 and the cone a third of it. The mirrored box counts twice, and
    // the repeat keeps 3 * 2 unit boxes. In the last case only half of the 1 by 1 outline meets
    // the box, 0.5 deep, so the two mirrored cuts take 0.25 each from 8.
    const std::pair<std::string, float> cases[] = {
        {"{box: [1, 2, 3], rotate: [10, 20, 30], at: [4, 0, 0], mirror: true}", 12},
        {"{box: 1, repeat: {i: 4, z: [0, 2]}, if: i < 3, at: [i * 2, 0, z]}", 6},
        {"{cylinder: [1, 3], sides: 4, axis: x}", 6},
        {"{cone: [1, 3], sides: 4, axis: z}", 2},
        {"{sphere: 1, sides: 64}", 4.17f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, axis: y}", 6},
        {"{loft: [{at: 0}, {at: 3, scale: 0}], outline: {rect: 2}}", 4},
        {"{tube: [[0, 0, 0], [0, 0, -5]], radius: 1, sides: 4}", 10},
        {"{hull: [[1, 0, 0], [0, 1, 0], [0, 0, 1], [0, 0, 0], [0.1, 0.1, 0.1]], symmetric: true}", 1 / 3.0f},
        {"{shell: {rear: 0, front: 2, bottom: 0, top: [[0, 1], [2, 2]], width: 1, bevel: 0}}", 6},
        {"{box: 2, cuts: [{outline: {rect: 1, centre: [0, -1]}, from: 0.5, carve: true, mirror: true}]}", 7.5f},
    };
    for (const auto& [shape, volume] : cases) {
        // Simplifying must neither open a shape nor change its volume.
        for (const std::string option : {"", "simplify: 10\n"}) {
            const Mesh mesh = Make("models/a.yaml", option + "shapes: [" + shape + "]", BuildModel).Parts[0].Triangles;
            EXPECT_NEAR(Volume(mesh), volume, 0.01f) << option << shape;
            EXPECT_TRUE(IsWatertight(mesh)) << option << shape;
        }
    }
}

TEST_F(BakeTest, GltfIsRightHandedAndRelativeToPivots) {
    Write("models/a.yaml", R"(
materials: {First: {}, Second: {}}
parts:
  - {name: Root, pivot: [1, 0, 0]}
  - name: ArmRight
    parent: Root
    pivot: [3, 1, 0]
    mirror: true
    shapes:
      - {polygon: [[3, 1, 0], [3, 1, 1], [5, 1, 0]], material: Second}
      - {polygon: [[3, 1, 0], [3, 1, 1], [5, 1, 0]], material: First, colour: 808080}
)");
    ASSERT_THAT(Bake().Errors, IsEmpty());
    tinygltf::Model file;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, Out / "models/a.glb")) << error;

    ASSERT_THAT(file.nodes[0].children, ElementsAre(1, 2));
    // The offset from the parent's pivot is 3 - 1 = 2 along x, and its sign flips for the
    // right-handed file. The mirrored arm has its pivot at -3, which gives -4 and so 4.
    EXPECT_THAT(file.nodes[1].translation, ElementsAre(-2, 1, 0));
    EXPECT_EQ(file.nodes[2].name, "ArmLeft");
    EXPECT_THAT(file.nodes[2].translation, ElementsAre(4, 1, 0));

    // The first primitive has the material First although its polygon is listed second.
    tinygltf::Primitive first = file.meshes[size_t(file.nodes[1].mesh)].primitives[0];
    EXPECT_EQ(file.materials[size_t(first.material)].name, "First");
    EXPECT_THAT(file.accessors[size_t(first.attributes["POSITION"])].minValues, ElementsAre(-2, 0, 0));
    // Colours are stored linear: 0x80 is 0.502 in sRGB and 0.216 linear.
    EXPECT_NEAR(Elements<glm::vec3>(file, first.attributes["COLOR_0"])->r, 0.216f, 0.001f);
    const auto* at = Elements<glm::vec3>(file, first.attributes["POSITION"]);
    const auto* index = Elements<uint32_t>(file, first.indices);
    // Flipping x alone would turn the triangle over, so the order of its corners has to change too
    // for it to face up.
    EXPECT_GT(glm::cross(at[index[1]] - at[index[0]], at[index[2]] - at[index[0]]).y, 0);
    EXPECT_EQ(Elements<glm::vec3>(file, first.attributes["NORMAL"])->y, 1);
}

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string rock = "params: {size: 1}\nshapes: [{blob: size, jitter: 0.1}]";
    Write("include/rock.yaml", rock);
    Write("models/rocks.yaml", "params: {n: 1}\nvariants: {a: {}, b: {n: 2}}\ninclude: rock\nwith: {size: n}");
    Write("textures/dot.yaml", "size: 4\nlayers: [{inside: r - 1}]");
    // Counts recipe files and not outputs: rocks.yaml makes two models but is listed once.
    EXPECT_EQ(Bake().Baked.size(), 2U);
    const auto bytes = ReadFile(Out / "models/rocks_b.glb");
    EXPECT_NE(bytes, ReadFile(Out / "models/rocks_a.glb"));

    // Writing the same text again must not cause a bake, so a newer file time alone does not count
    // as a change.
    Write("include/rock.yaml", rock);
    EXPECT_THAT(Bake().Baked, IsEmpty());
    // A remark in an included file does bake the recipe again, and the bytes must come out equal,
    // jitter included.
    Write("include/rock.yaml", rock + "\n# A remark.");
    EXPECT_THAT(Bake().Baked, ElementsAre("models/rocks.yaml"));
    EXPECT_EQ(ReadFile(Out / "models/rocks_b.glb"), bytes);
    fs::remove(Out / "textures/dot.png");
    EXPECT_THAT(Bake().Baked, ElementsAre("textures/dot.yaml"));
    EXPECT_EQ(Bake(2).Baked.size(), 2U);

    // A file that no recipe made has to survive the clearing up.
    WriteFile(Out / "models/by_hand.glb", "x");
    fs::remove(Art / "models/rocks.yaml");
    Bake(2);
    EXPECT_FALSE(fs::exists(Out / "models/rocks_a.glb"));
    EXPECT_TRUE(fs::exists(Out / "models/by_hand.glb"));
}

TEST_F(BakeTest, FaultsNameFileAndLineEveryTimeAndSpareOtherRecipes) {
    Write("textures/good.yaml", "size: 1");
    Write("include/loop.yaml", "shapes:\n  - include: loop");
    const std::pair<std::string, std::string> cases[] = {
        {"{box: 1, bevle: 1}", "a.yaml:3: unknown key 'bevle'"},
        {"{box: [1, 2]}", "a.yaml:3: expected 3 numbers"},
        {"{box: 2 * width}", "a.yaml:3: unknown name 'width'"},
        {"{box: 1 / 0}", "a.yaml:3: '1 / 0' is not a finite number"},
        {"{box: a, let: {a: b, b: a}}", "is defined by itself"},
        {"{box: 1, material: Gold}", "a.yaml:3: there is no material 'Gold'"},
        {"{tube: [[0, 0, 0], [0, 1, 0]]}", "a.yaml:3: 'radius' is missing"},
        {"{include: loop, with: {size: 1}}", "has no parameter 'size'"},
        {"{include: loop}", "loop.yaml:2: include/loop.yaml includes itself (baking models/a.yaml)"},
        {"{box: 1]", "a.yaml:3: "},
    };
    for (const auto& [shape, message] : cases) {
        // The faulty shape stands on the third line, after a good one, which is where the a.yaml:3
        // in the messages comes from.
        Write("models/a.yaml", "shapes:\n  - box: 1\n  - " + shape);
        // The second run has no changed input, yet must report the fault again instead of taking
        // the recipe as done.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake().Errors, ElementsAre(HasSubstr(message)));
    }
    EXPECT_TRUE(fs::exists(Out / "textures/good.png"));
}

TEST_F(BakeTest, TexturesAreUprightWithStraightAlpha) {
    Write("textures/a.yaml", "size: [1, 2]\nlayers: [{colour: ff8000, cover: (y > 0) * 0.2}]");
    Bake();
    int width = 0, height = 0;
    unsigned char* pixels = stbi_load((Out / "textures/a.png").c_str(), &width, &height, nullptr, 4);
    // A missing file leaves both sizes at 0, so the test stops here before it reads null pixels.
    ASSERT_EQ(width * height, 2);
    // Only the upper pixel has y > 0, and it comes first: its alpha is 0.2 * 255 = 51. Both keep
    // the full colour, even the one with alpha 0, because the colour is not multiplied by the
    // alpha.
    EXPECT_THAT(std::vector(pixels, pixels + 8), ElementsAre(255, 128, 0, 51, 255, 128, 0, 0));
    stbi_image_free(pixels);
}

TEST_F(BakeTest, NotesSoundAtTheirPitchAndTime) {
    const Sound sound =
        Make("sounds/a.yaml", "seconds: 1\npeak: 0.5\nlayers: [{notes: A4 - . F#5, step: 0.25}]", BuildSound);
    // The dash holds A4 through the second step, the dot is a rest, and F#5, about 740 Hz, starts
    // at 0.75.
    EXPECT_NEAR(StrengthAt(sound, 440, 0.25, 0.5), 0.5f, 0.01f);
    EXPECT_NEAR(StrengthAt(sound, 440, 0.55, 1), 0, 0.01f);
    EXPECT_NEAR(StrengthAt(sound, 740, 0.75, 0.95), 0.5f, 0.01f);
}

TEST(GameArt, SoundsNeitherClipNorClickWhereTheyEnd) {
    int count = 0;
    ForGameRecipes("sounds/", [&](const std::string& name, const Value& recipe) {
        ++count;
        for (const Samples& samples : BuildSound(recipe).Channels) {
            EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 1) << name;
            // The sample after the last is the first, so jump(size - 1) measures the step where
            // the sound starts over.
            const auto jump = [&](size_t i) { return std::abs(samples[(i + 1) % samples.size()] - samples[i]); };
            float usual = 0.002f;
            // The largest step near either end sets what the seam may have, with 0.002 as the
            // least allowance. The sound needs at least 401 samples, or the index from the end
            // would pass below 0.
            for (size_t i = 0; i < 400; ++i) usual = std::max({usual, jump(i), jump(samples.size() - 2 - i)});
            EXPECT_LE(jump(samples.size() - 1), usual) << name;
        }
    });
    // Without this the test would pass if no recipe were found.
    EXPECT_GT(count, 0);
}

// One template serves all vehicles of a kind, and addresses their parts by name and their slots by position.
TEST(GameArt, VehiclesOfAKindHaveTheSamePartsAndSlots) {
    std::map<std::string, std::map<std::string, std::set<size_t>>> layouts;
    ForGameRecipes("models/vehicles/", [&](const std::string& name, const Value& recipe) {
        // Keyed by the name after the last slash. A part without triangles leaves no entry and is
        // not compared.
        auto& layout = layouts[name.substr(name.rfind('/') + 1)];
        for (const Part& part : BuildModel(recipe).Parts)
            for (const Face& face : part.Triangles) layout[part.Name].insert(face.Material);
    });
    for (const char* car : {"coupe", "pickup", "muscle", "offroader", "van", "sports", "supercar"})
        EXPECT_EQ(layouts.at(car), layouts.at("hatchback")) << car;
    for (const char* motorcycle : {"street", "superbike"})
        EXPECT_EQ(layouts.at(motorcycle), layouts.at("scrambler")) << motorcycle;
}

}  // namespace
}  // namespace bake
