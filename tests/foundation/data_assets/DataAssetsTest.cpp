/*
 * Covers assets that hold shared state and the components that react to them: world states, a
 * singleton with frame hooks, variables, references by name, and tags. Tests write small content
 * files first, then load or spawn what uses them, and read the same assets back through Content.
 * Many effects, such as start hooks and destruction, show after RunFrames, so the order of these
 * steps matters.
 */
#include <gmock/gmock.h>

#include "foundation/data_assets/DataAssetsBehaviourNotifier.h"
#include "foundation/data_assets/WorldStates.h"
#include "foundation/singletons/SingletonDataAsset.h"
#include "foundation/tags/TagExtensions.h"
#include "foundation/tags/TagsComponent.h"
#include "foundation/type_references/MemberReferences.h"
#include "foundation/variables/AttachObjectToTimeline.h"
#include "foundation/variables/VariableBindings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using namespace helpful::TagExtensions;

using DataAssets = test::EngineTest;

TEST_F(DataAssets, TheFirstNotifierResetsAndWiresWorldStates) {
    WriteContent("world.yaml", R"(
        assets:
          Bridge: {type: WorldState, _completed: true}
          All: {type: WorldStatesManager, _states: ["#Bridge"]}
    )");
    const char* notifier =
        R"(components: [{DataAssetsBehaviourNotifier: {_dataAssets: ["world#All"], _resetValuesOnAwake: true}}])";
    Spawn(notifier);
    const auto spare = Spawn(notifier);
    RunFrames();
    // The second notifier removes its own component, while the object that carried it lives on and
    // can own the listener below.
    EXPECT_FALSE(spare->Find<DataAssetsBehaviourNotifier>());

    int changes = 0;
    Content::Load<WorldStatesManager>("world#All")->OnWorldStateChanged.Add({spare, [&](Ref<WorldState>) {
                                                                                 ++changes;
                                                                             }});
    // The file starts Bridge as completed, so this counts as a change only because the notifier
    // has reset it. The second call changes nothing and is not reported.
    Content::Load<WorldState>("world#Bridge")->SetCompleted();
    Content::Load<WorldState>("world#Bridge")->SetCompleted();
    EXPECT_EQ(changes, 1);
}

class FrameCounter : public SingletonDataAsset<FrameCounter> {
public:
    // The hooks leave their names in Trace, so one string shows both how often and in which order
    // they ran.
    void BehaviourAwake() override { Trace += "awake "; }
    void BehaviourPerFrame() override { Trace += "frame "; }

    std::string Trace;
};
// Makes the class known by name, which the type entry in counter.yaml relies on.
ENGINE_REGISTER(FrameCounter);

TEST_F(DataAssets, ASingletonAssetRunsThroughOneHost) {
    WriteContent("counter.yaml", "type: FrameCounter");
    const auto counter = Content::Load<FrameCounter>("counter");
    // The instance has to be built before the scene is loaded. The exact trace then shows one
    // awake and one frame; a second host would add more.
    counter->BuildSingletonInstance();
    EXPECT_EQ(counter->Instance(), counter);
    LoadScene("[]");
    EXPECT_EQ(counter->Trace, "awake frame ");
}

TEST_F(DataAssets, AVariableStaysLoadedAndKeepsWhatWasWritten) {
    WriteContent("score.yaml", "{type: VariableInt, _value: 3}");
    // The written 4 has to survive the release of the last handle taken here. An asset that was
    // unloaded and read again would come back with 3 from the file.
    Content::Acquire("score").As<VariableInt>()->SetValue(4);
    Content::Release("score");
    RunFrames();
    EXPECT_EQ(Content::Load<VariableInt>("score")->Value(), 4);
}

TEST_F(DataAssets, BindingsCarryLivingObjectsBetweenComponents) {
    WriteContent("player.yaml", "type: VariableObject");
    LoadScene(R"(
        - name: Watcher
          components: [{AssignObjectVariable: {_variable: player}}]
        - name: Car
          components: [{AttachComponentToObjectVariable: {_variable: player, _valueToAttach: ".:Transform"}}]
    )");
    const auto watcher = On<Extension::Assigning::AssignObjectVariable>("Watcher");
    int reports = 0;
    watcher->_onVariableExist.Add({watcher, [&](Ref<Object>) { ++reports; }});
    // Sets the variable to its own value while the watcher is disabled, then enables it. Of the
    // two steps just one may report, so a change made during the pause is not counted twice.
    const auto enableAgain = [&] {
        watcher->SetEnabled(false);
        watcher->_variable->SetValue(watcher->_variable->Value());
        watcher->SetEnabled(true);
    };

    enableAgain();
    EXPECT_EQ(reports, 1);
    // While the watcher is enabled, writing the same value again is still reported.
    watcher->_variable->SetValue(watcher->_variable->Value());
    EXPECT_EQ(reports, 2);

    const auto cutScene = Spawn(R"(
        components:
          - TimelinePlayer: {Timeline: {Tracks: [{Name: Sky}, {Name: Hero}, {Name: Hero}]}}
          - AttachObjectToTimelineByAssetReference: {_playableDirector: ., _trackName: Hero, _objectToAttach: player, _attachOnStart: true}
    )")
                              ->Find<TimelinePlayer>();
    RunFrames();
    // Tracks count from 0. The first one called Hero is bound to the transform that the variable
    // holds, and a later track of the same name is left alone.
    EXPECT_EQ(cutScene->Binding(1), On<Transform>("Car"));
    EXPECT_FALSE(cutScene->Binding(2));

    Named("Car")->Destroy();
    RunFrames();
    // The variable now refers to a destroyed object, which counts as no value, so enabling reports
    // nothing.
    enableAgain();
    EXPECT_EQ(reports, 2);
}

TEST_F(DataAssets, MembersAreReachedByName) {
    const auto score = Content::Create<VariableInt>(Owner::Application());
    TypeInspector::PropertyReference property;
    property.PropertyName = "Value";
    // Without a target type the name cannot be resolved, and Get answers with an empty value
    // instead of throwing.
    EXPECT_FALSE(property.Get(*score).has_value());
    property.TargetType.FullName = "Tavrolin.Scripts.HelpfulScripts.DataAssets.Constants.Variables.VariableInt";
    property.Set(*score, 5);
    EXPECT_EQ(score->Value(), 5);
    // A value of the wrong type is refused by an exception and not converted.
    EXPECT_ANY_THROW(property.Set(*score, std::string("five")));

    const TypeInspector::ObjectMethodReference method{score, "SetValue"};
    // Arguments travel as std::any, so the literal has to be an int to match SetValue.
    method.GetMethod()->Invoke(*score, std::array{std::any(6)});
    TypeInspector::ObjectPropertyReference own;
    own.Target = score;
    own.PropertyName = "Value";
    EXPECT_EQ(std::any_cast<int>(own.Get()), 6);

    // References do not keep their target alive: once it is gone the property is invalid and the
    // method is null.
    Content::Discard(score);
    RunFrames();
    EXPECT_FALSE(own.IsValid());
    EXPECT_FALSE(method.GetMethod());
}

class Tags : public test::EngineTest {
protected:
    // Car has two sets, of which the first is current; Wheel has one and Bare none. The file
    // other/A.yaml holds a second tag called A, to tell a search by name from one by asset.
    Tags() {
        WriteContent("t.yaml", "assets: {A: {type: Tag}, B: {type: Tag}, D: {type: Tag}}");
        WriteContent("other/A.yaml", "type: Tag");
        LoadScene(R"(
            - name: Car
              components: [{TagsComponent: {_tagsSets: [["t#A", "t#B"], {_setName: Wrecked, _tags: ["t#D"]}]}}]
              children: [{name: Wheel, components: [{TagsComponent: ["t#B"]}]}]
            - {name: Bare, components: [TagsComponent]}
        )");
    }

    static Ref<Tag> Asset(const std::string& name) { return Content::Load<Tag>("t#" + name); }
};

TEST_F(Tags, SearchesFollowTheCurrentSetAndQuestionsTheFirst) {
    const auto car = On<TagsComponent>("Car");
    EXPECT_EQ(FindWithTag("A"), Named("Car"));
    // Comparing by asset, the other tag named A does not match, although the names are equal.
    EXPECT_FALSE(FindWithTag(Content::Load<Tag>("other/A")));

    car->SwitchSet(1);
    // There is no set 5, so the switch is ignored and set 1 stays current.
    car->SwitchSet(5);
    EXPECT_FALSE(FindWithTag(Asset("A")));
    EXPECT_EQ(FindWithTag(Asset("D")), Named("Car"));
    // Searches use the current set, but HasTag looks at the first one, so A is still answered with
    // yes and D with no.
    EXPECT_TRUE(HasTag(car, Asset("A")));
    EXPECT_FALSE(HasTag(car, "D"));

    // D was already in set 1. Adding it again makes two entries and the removal takes one, so the
    // object is still found.
    car->AddTag(Asset("D"), 1);
    car->RemoveTag("D", 1);
    EXPECT_TRUE(FindWithTag("D"));
    car->GetSceneObject().Destroy();
    RunFrames();
    // A search without a hit returns false but still hands out an empty set, so callers may loop
    // over it without a null check.
    const ObjectSet* objects = nullptr;
    EXPECT_FALSE(TryFindAllWithTag("D", objects));
    EXPECT_TRUE(objects && objects->empty());
    EXPECT_THROW(FindWithTag(""), std::invalid_argument);
}

TEST_F(Tags, QuestionsAboutListsAndRelatives) {
    const std::vector<std::string> both{"A", "B"};
    EXPECT_TRUE(HasAllTags(Named("Car"), both));
    EXPECT_FALSE(HasAllTags(Named("Wheel"), both));
    EXPECT_TRUE(HasAnyTag(Named("Wheel"), both));
    EXPECT_TRUE(HasOnlyTag(Named("Wheel"), "B"));
    // Car has B as well, so A is not its only tag.
    EXPECT_FALSE(HasOnlyTag(Named("Car"), "A"));
    // An empty list would be met by any set of tags, yet the answer is no because there is no set
    // to ask.
    EXPECT_FALSE(HasAllTags(Named("Bare"), std::vector<std::string>())) << "a component without sets";

    Ref<SceneObject> found;
    // The search upwards begins with the object itself, so Wheel is its own first match. It lacks
    // A, so asking for both tags goes on to Car.
    EXPECT_TRUE(FindParentWithTag(Named("Wheel"), "B", found) && found == Named("Wheel"));
    EXPECT_TRUE(FindParentWithAllTags(Named("Wheel"), both, found) && found == Named("Car"));
    // A search downwards does not look at parents, so Car's A is not found from Wheel.
    EXPECT_FALSE(FindChildWithTag(Named("Wheel"), "A", found));
    EXPECT_TRUE(FindChildWithTag(Named("Car"), "B", found));
}

}  // namespace
