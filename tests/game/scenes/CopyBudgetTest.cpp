#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class CopyBudgetTest : public test::EngineTest {
protected:
    CopyBudgetTest() {
        // Templates that each hold two of the next: the first makes 16,383 objects, within what one file may make. The
        // first two carry a text, so that a pool of texts may be made of them.
        WriteContent("many/d13.yaml", "name: d13");
        for (int depth = 12; depth >= 0; --depth) {
            WriteContent(fmt::format("many/d{}.yaml", depth),
                         fmt::format("{{name: d{0}, components: [{2}], children: [{{template: many/d{1}}}, "
                                     "{{template: many/d{1}}}]}}",
                                     depth, depth + 1, depth < 2 ? "WorldText" : ""));
        }
        WriteContent("many/part.yaml", "{name: Part, components: [EndlessPart], children: [{template: many/d0}]}");
    }
};

TEST_F(CopyBudgetTest, CopiesThatACountAsksForAreRefusedWithItsFileAndLineBeforeAnyIsMade) {
    struct Case {
        std::string_view Component, Refusal;
        bool AtLoad = true;
    };
    // Every component that makes a template a counted number of times. A template that is loaded only where it is
    // used is read as the file that counts its copies loads.
    const Case cases[] = {
        {"JumpText: {_textTemplate: many/d0, _poolSize: 2000}", "_poolSize: 2000 copies of 'd0'"},
        {"PoolObjectManager: {PoolTemplate: many/d0, PoolSize: 2000, _createPoolOnStart: true}",
         "PoolSize: 2000 copies of 'd0'"},
        // A count drawn at random is counted at the most that it can draw.
        {"PoolObjectManager: {PoolTemplate: many/d0, PoolSize: {random: [1, 3]}}", "PoolSize: 2 copies of 'd0'"},
        {"EndlessModManager: {EndlessParts: [many/part], StartPartsCount: 1, MaxActiveParts: 1}",
         "MaxActiveParts: 2 copies of 'Part'"},
        {"Spawner: {_spawnOnStart: true, _objectsToSpawn: [{AssetReference: many/d13, SpawnCount: 20000, "
         "PositionType: PositionRotation}]}",
         "SpawnCount: 20000 copies of 'd13'", false},
        {"Spawner: {_spawnOnStart: true, _objectsToSpawn: [{AssetReference: many/d0, SpawnCount: 3, "
         "PositionType: PositionRotation}]}",
         "_objectsToSpawn[0].SpawnCount: 3 copies of 'd0'"},
        {"PoolObjectManager: {}, Spawner: {_objectsToSpawn: [{AssetReference: many/d0, UsePooling: true, PoolSize: "
         "2000, PoolObjectManager: .}]}",
         "_objectsToSpawn[0].PoolSize: 2000 copies of 'd0'"},
        // The world holds more than none of what the spawner makes only once it plays: 20,000 copies of one object
        // fit beside none. A template that spawns itself is not whole as its own file reads its count, and is charged
        // as the pass begins.
        {"Spawner: {_spawnOnStart: true, _objectsToSpawn: [{AssetReference: makers/7, SpawnCount: 20000, "
         "PositionType: PositionRotation}]}",
         "Spawner._objectsToSpawn[0].SpawnCount: 20000 copies of 'Many'", false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [component, refusal, atLoad] = cases[index];
        const std::size_t before = LoadBudget::ObjectsInWorld();
        const std::string file = fmt::format("makers/{}.yaml", index);
        WriteContent(file, fmt::format("{{name: Many, components: [{}]}}", component));
        const Ref<SceneObject> original = Content::Load<SceneObject>(file.substr(0, file.size() - 5));
        EXPECT_EQ(!original, atLoad) << component;
        const Ref<SceneObject> maker = original ? Instantiate(original) : nullptr;
        RunFrames(3);
        EXPECT_LT(LoadBudget::ObjectsInWorld(), before + 100) << "no copy was made: " << component;
        // Where the count and its template are known as the file loads, the file is refused; otherwise making them is.
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr(file + ":1: "), HasSubstr(refusal)))) << component;
        if (maker) maker->Destroy();
        RunFrames();
        EXPECT_EQ(LoadBudget::ObjectsInWorld(), std::size_t(Scenes::ObjectCount())) << "kept as the scenes change";
    }
}

TEST_F(CopyBudgetTest, ASpawnersLimitCountsItsLargestTemplatesUpToIt) {
    const std::string spawner =
        "{{name: Spawns, components: [Spawner: {{_spawnOnStart: true, LimitSpawnCount: true, MaxSpawnCount: {}, "
        "_objectsToSpawn: [{{AssetReference: many/d1, PositionType: PositionRotation}}, {{AssetReference: many/d0, "
        "PositionType: PositionRotation}}]}}]}}";
    // One placement fits whichever entry takes it; two would make both, and the file that asks for them is refused.
    Spawn(fmt::format(fmt::runtime(spawner), 1));
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_GT(LoadBudget::ObjectsInWorld(), 8'191u);
    LoadScene("[{name: Fresh}]");
    WriteContent("spawns.yaml", fmt::format(fmt::runtime(spawner), 2));
    EXPECT_FALSE(Content::Load<SceneObject>("spawns"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("spawns.yaml:1: _objectsToSpawn[0].SpawnCount: 1 copies of 'd1'")));
    EXPECT_LT(LoadBudget::ObjectsInWorld(), 100u);
}

TEST_F(CopyBudgetTest, TheWorldHoldsWhatFitsAndRefusesACopyPastItThatNothingCounted) {
    Spawn("{name: One, components: [JumpText: {_textTemplate: many/d0, _poolSize: 1}]}");
    RunFrames();
    EXPECT_GT(LoadBudget::ObjectsInWorld(), 16'383u);
    // Each count fits on its own, but not beside what the world already holds.
    Spawn("{name: Two, components: [JumpText: {_textTemplate: many/d1, _poolSize: 1}]}");
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("spawned/2.yaml:1: JumpText._poolSize: 1 copies of 'd1'"),
                                             HasSubstr("it holds 1638"))));
    const Ref<SceneObject> original = Content::Load<SceneObject>("many/d0");
    EXPECT_THROW(Instantiate(original), std::length_error);
    EXPECT_TRUE(Instantiate(Content::Load<SceneObject>("many/d8")));
    EXPECT_EQ(LoadBudget::ObjectsInWorld(), std::size_t(Scenes::ObjectCount()));
    LoadScene("[{name: Fresh, children: [{template: many/d8}]}]");
    EXPECT_EQ(LoadBudget::ObjectsInWorld(), std::size_t(Scenes::ObjectCount()));
}

}  // namespace
