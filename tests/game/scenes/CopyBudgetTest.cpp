#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/EventController.h"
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
        for (const int depth : {0, 3, 4}) {
            WriteContent(
                fmt::format("many/part{}.yaml", depth),
                fmt::format("{{name: Part, components: [EndlessPart], children: [{{template: many/d{}}}]}}", depth));
        }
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
        {"EndlessModManager: {EndlessParts: [many/part0], StartPartsCount: 1, MaxActiveParts: 1}",
         "MaxActiveParts: 10 copies of 'Part'"},
        // Six copies of 2,048 objects would fit, but the pool keeps up to eight more resting in the world.
        {"EndlessModManager: {EndlessParts: [many/part3], StartPartsCount: 1, MaxActiveParts: 5}",
         "MaxActiveParts: 14 copies of 'Part'"},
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
        // as the pass begins. SELF names the case's own file.
        {"Spawner: {_spawnOnStart: true, _objectsToSpawn: [{AssetReference: SELF, SpawnCount: 20000, "
         "PositionType: PositionRotation}]}",
         "Spawner._objectsToSpawn[0].SpawnCount: 20000 copies of 'Many'", false},
        // Buttons and views are made one for each choice, wheel or item that the data lists.
        {"ColorButtonGenerator: {ButtonTemplate: many/paint, ColorData: garage/colors}",
         "ColorData: 12 copies of 'Choice'"},
        {"WheelButtonGenerator: {ButtonTemplate: many/wheel, Library: garage/wheels}", "Library: 6 copies of 'Choice'"},
        {"ItemViewsListCreator: {_itemTemplate: many/card, _itemInfos: [\"range/shop_items#Coins\", "
         "\"range/shop_items#Gems\"]}",
         "_itemInfos: 2 copies of 'd0'"},
        {"ItemViewsListCreator: {_itemTemplate: many/card, _collectionType: InfoList, _itemInfoList: levels/index}",
         "_itemInfoList: 101 copies of 'd0'"},
    };
    WriteContent("many/paint.yaml", "{template: menu/color_button, children: [{template: many/d3}]}");
    WriteContent("many/wheel.yaml", "{template: menu/wheel_button, children: [{template: many/d2}]}");
    WriteContent("many/card.yaml", "{template: many/d0, components: [ItemView]}");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [component, refusal, atLoad] = cases[index];
        const std::size_t before = LoadBudget::ObjectsInWorld();
        const std::string file = fmt::format("makers/{}.yaml", index);
        std::string components(component);
        if (const std::size_t self = components.find("SELF"); self != std::string::npos)
            components.replace(self, 4, file.substr(0, file.size() - 5));
        WriteContent(file, fmt::format("{{name: Many, components: [{}]}}", components));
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
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("spawns.yaml:1: _objectsToSpawn[0]: 1 copies of 'd1'")));
    EXPECT_LT(LoadBudget::ObjectsInWorld(), 100u);
    // A limit that cuts a count down is what asks for the copies.
    WriteContent("cut.yaml",
                 "{components: [Spawner: {LimitSpawnCount: true, MaxSpawnCount: 2, _objectsToSpawn: [{AssetReference: "
                 "many/d0, SpawnCount: 5, PositionType: PositionRotation}]}]}");
    EXPECT_FALSE(Content::Load<SceneObject>("cut"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cut.yaml:1: MaxSpawnCount: 2 copies of 'd0'")));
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

TEST_F(CopyBudgetTest, ACopyMadeOneAtATimeIsRefusedWithTheLineOfWhatAskedForIt) {
    WriteContent("many/wall.yaml", "{name: Wall, components: [MeshCollider], children: [{template: many/d2}]}");
    WriteContent("many/style.yaml", "type: RoadStyle\nSurfaces: {asphalt: {}}\nWallTemplate: many/wall");
    WriteContent("many/popup.yaml", "{name: Popup, components: [PopupUI], children: [{template: many/d2}]}");
    WriteContent("popups/index.yaml", R"(assets:
  All:
    type: PopupInfoList
    _objects:
      - {_popupName: GUIPopup, _popupAsset: many/popup})");
    const struct {
        std::function<void()> AskForOne;
        std::string_view Refusal;
    } cases[] = {
        // An effect played after a delay, when no hook of what plays it runs.
        {[this] {
             Spawn(R"(
                name: Effect
                components:
                  - FeedbackPlayer: {PlayOnStart: true, Feedbacks: [{Spawn: many/d2, Delay: 0.1}]})");
         },
         "spawned/2.yaml:4: FeedbackPlayer.Spawn: a copy of 'd2'"},
        // A collider that a road generates, whose template its style names.
        {[this] { Spawn("{road: {style: many/style, segments: [{length: 50, barriers: Left}]}}"); },
         "many/style.yaml:3: RoadStyle.WallTemplate: a copy of 'Wall'"},
        // A popup that a definition in a list names, made once its template has loaded.
        {[] {
             helpful::EventController::Invoke(helpful::DefaultEventMessage::ShowPopupByEnum,
                                              helpful::PopupNames::GUIPopup, helpful::MessageArguments{});
         },
         "popups/index.yaml:5: PopupInfo._popupAsset: a copy of 'Popup'"},
    };
    for (const auto& [askForOne, refusal] : cases) {
        LoadScene("- template: ui/popup_manager");
        Spawn("{name: One, components: [JumpText: {_textTemplate: many/d0, _poolSize: 1}]}");
        RunFrames();
        const std::size_t before = LoadBudget::ObjectsInWorld();
        askForOne();
        RunSeconds(0.5);
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr(refusal), HasSubstr("it can hold at most 20000"))))
            << refusal;
        EXPECT_LT(LoadBudget::ObjectsInWorld(), before + 100) << "no copy was made: " << refusal;
    }
}

TEST_F(CopyBudgetTest, APoolOrARoadThatNoLongerFitsBesideTheWorldIsRefusedBeforeItsFirstCopy) {
    const struct {
        std::string_view Component, Refusal;
        bool EndsTheRun = false;
    } cases[] = {
        {"PoolObjectManager: {PoolTemplate: many/d1, PoolSize: 1, _createPoolOnStart: true}",
         "PoolObjectManager.PoolSize: 1 copies of 'd1'"},
        // Ten parts of 1,024 objects fit beside none, but not beside what the world holds by now; a road that cannot
        // be laid leaves the run.
        {"EndlessModManager: {EndlessParts: [many/part4], StartPartsCount: 1, MaxActiveParts: 1}",
         "EndlessModManager.MaxActiveParts: 10 copies of 'Part'", true},
    };
    int file = 0;
    for (const auto& [component, refusal, endsTheRun] : cases) {
        LoadScene("[{name: Fresh}]");
        Spawn("{name: One, components: [JumpText: {_textTemplate: many/d0, _poolSize: 1}]}");
        RunFrames();
        const std::size_t before = LoadBudget::ObjectsInWorld();
        const std::string maker = fmt::format("makers/late{}", ++file);
        WriteContent(maker + ".yaml", fmt::format("{{name: Many, components: [{}]}}", component));
        Instantiate(Content::Load<SceneObject>(maker));
        RunFrames(3);
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr(maker + ".yaml:1: "), HasSubstr(refusal)))) << component;
        EXPECT_LT(LoadBudget::ObjectsInWorld(), before + 10) << "no copy was made: " << component;
        if (endsTheRun) {
            EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; })) << component;
        }
    }
}

TEST_F(CopyBudgetTest, TheGarageCountsTheModelsThatThePoolKeepsRestingBesideItsStands) {
    std::string vehicle = *Content::ReadFile("garage/vehicles/muscle.yaml");
    vehicle.replace(vehicle.find("garage/models/muscle"), 20, "many/car");
    WriteContent("many/car.yaml", "{template: garage/models/muscle, children: [{template: many/d3}]}");
    WriteContent("many/heavy.yaml", vehicle);
    WriteContent("many/cars.yaml", "{type: CarLibrary, Cars: [many/heavy], Motorcycles: [garage/vehicles/superbike]}");
    // Two stands and eight resting copies of more than 2,000 objects; two alone would fit.
    WriteContent("many/garage.yaml",
                 "{components: [CarChanger: {Library: many/cars, CarBuyButton: Buy}], children: [{name: Buy, "
                 "components: [Buyer]}]}");
    EXPECT_FALSE(Content::Load<SceneObject>("many/garage"));
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("many/garage.yaml:1: "), HasSubstr("Library: 10 copies of"))));
}

TEST_F(CopyBudgetTest, LoadedTemplatesTogetherHoldNoMoreThanTheirBudgetAndGiveItBackAsTheyGo) {
    // Each file holds a copy of 16,384 objects, within what one file may make.
    const auto write = [this](int index) {
        const std::string path = fmt::format("many/e{}", index);
        WriteContent(path + ".yaml", "name: E\nchildren: [{template: many/d0}]");
        return path;
    };
    const std::size_t before = LoadBudget::TemplateObjects.Held();
    std::vector<std::string> held;
    std::string refused;
    for (int index = 0; index < 20 && refused.empty(); ++index) {
        const std::string path = write(index);
        if (Content::Acquire(path)) {
            held.push_back(path);
        } else {
            refused = path;
        }
    }
    EXPECT_EQ(held.size(), (LoadBudget::MostTemplateObjects - before - 32'752) / 16'384) << "the chain holds 32,752";
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(HasSubstr(refused + ".yaml:2: "), HasSubstr("the loaded templates hold to"),
                               HasSubstr(fmt::format("at most {}", LoadBudget::MostTemplateObjects)))));
    EXPECT_LE(LoadBudget::TemplateObjects.Held(), LoadBudget::MostTemplateObjects);

    for (const std::string& path : held) Content::Release(path);
    RunFrames();
    EXPECT_TRUE(Content::Acquire(write(99)));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
