/*
 * Checks that content is loaded when something asks for it and dropped once nothing holds it. The
 * tests write small YAML files, follow operations, instances, strings or pooled objects through a
 * counted number of frames, and then look at the results and the errors logged. They share a crate
 * and an English string table, which the fixture writes before each test body.
 */
#include "engine/content/AssetReference.h"
#include "engine/content/Content.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/ObjectPool.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Holds one reference and one string: a missing target of either is a fault when the component is
// loaded, yet naming an existing asset does not load it.
struct Signpost : Component {
    AssetReference Model;
    LocalizedString Caption;

    static void Describe(Type<Signpost>& type) {
        type.Field("Model", &Signpost::Model);
        type.Field("Caption", &Signpost::Caption);
    }
};
ENGINE_REGISTER(Signpost);

class OnDemandContentTest : public test::EngineTest {
protected:
    OnDemandContentTest() {
        WriteContent("test/crate.yaml", "{name: Crate, position: [0, 1, 0]}");
        WriteContent("strings/en/test.yaml", "{type: StringTable, Entries: {left: Left, right: Right}}");
    }

    const AssetReference Crate{"test/crate"};
};

TEST_F(OnDemandContentTest, ALoadEndsWithTheFrameACachedOneAtOnceAndTheLastReleaseUnloads) {
    const AssetOperation first = Crate.Load<SceneObject>();
    const AssetOperation copy = first;
    int calls = 0;
    Lifeline leaving;
    first.Then({Owner::Application(), [&](const AssetOperation&) { ++calls; }});
    first.Then({leaving, [&](const AssetOperation&) { calls += 10; }});
    // Renewing the lifeline cuts off the second callback before the load ends, so `calls` ends at
    // 1 and not at 11.
    leaving.Renew();
    EXPECT_FALSE(copy.IsDone());
    RunFrames();
    EXPECT_EQ(calls, 1);

    // No frame runs between this load and the reading of its result, since the object is already
    // there.
    const AssetOperation second = Crate.Load<SceneObject>();
    const Ref<SceneObject> loaded = second.Result<SceneObject>();
    EXPECT_EQ(loaded->Name(), "Crate");

    // `first` and `copy` share one hold on the crate and `second` has its own, so releasing both
    // of them must not use up the hold of `second`.
    first.Release();
    copy.Release();
    RunFrames(2);
    EXPECT_TRUE(loaded);
    second.Release();
    RunFrames(2);
    EXPECT_FALSE(loaded);
}

TEST_F(OnDemandContentTest, InstancesHoldTheirTemplateHoweverTheyEnd) {
    const auto parent = SceneObject::Create("Parent");
    const auto blocking = Crate.Instantiate({4, 5, 6}, {}).WaitForCompletion().Result<SceneObject>();
    const AssetOperation later = Crate.Instantiate(&parent->GetTransform());
    RunFrames();
    EXPECT_EQ(blocking->GetTransform().Position(), Vector3(4, 5, 6));
    EXPECT_EQ(later.Result<SceneObject>()->GetTransform().Parent(), &parent->GetTransform());

    // The parent was not made from a reference, so there is nothing to release, and it must live
    // on for the steps below.
    EXPECT_FALSE(AssetReference::ReleaseInstance(parent));
    EXPECT_TRUE(AssetReference::ReleaseInstance(blocking));
    RunFrames(3);
    EXPECT_FALSE(blocking);
    // The instance in `later` still holds the template.
    EXPECT_TRUE(Content::IsLoaded("test/crate"));

    const AssetOperation orphaned = Crate.Instantiate(&parent->GetTransform());
    // Takes the instance in `later` with it and leaves the pending one without a parent, so that
    // operation fails and the last hold on the template goes.
    parent->Destroy();
    RunFrames(3);
    EXPECT_EQ(orphaned.Status(), OperationStatus::Failed);
    EXPECT_FALSE(Content::IsLoaded("test/crate"));
}

TEST_F(OnDemandContentTest, WhatIsMissingOrOfAnotherKindFails) {
    const AssetReference missing("test/missing");
    for (const AssetOperation& operation : {missing.Load<SceneObject>(), missing.Download(), Crate.Load<StringTable>()})
        EXPECT_EQ(operation.WaitForCompletion().Status(), OperationStatus::Failed);
    EXPECT_TRUE(TookError("test/missing"));
    EXPECT_TRUE(TookError("test/crate is not a"));
    EXPECT_TRUE(Crate.Download().WaitForCompletion().Succeeded());

    WriteContent("test/sign.yaml", "components:\n  - Signpost:\n      Model: test/missing\n      Caption: test/up");
    EXPECT_FALSE(Content::Load<SceneObject>("test/sign"));
    EXPECT_TRUE(TookError("sign.yaml:3: there is no content"));
    EXPECT_TRUE(TookError("sign.yaml:4: there is no string"));
    EXPECT_TRUE(TookError("cannot load"));
}

TEST_F(OnDemandContentTest, StringsComeInTheChosenLanguageOrElseInEnglish) {
    WriteContent("strings/de/test.yaml", "{type: StringTable, Entries: {left: Links}}");
    Service<Settings>().Set("language", "de");
    const auto sign = Spawn("components: [Signpost: {Model: test/crate, Caption: test/left}]")->Find<Signpost>();
    EXPECT_FALSE(Content::IsLoaded("test/crate"));

    std::string texts;
    for (const LocalizedString& entry : {sign->Caption, LocalizedString{"test", "right"}})
        entry.LookUp({sign, [&](const std::string& text) { texts += text; }});
    EXPECT_EQ(texts, "LinksRight");
}

/// What callers would put into strings of these tables.
const StringFills ScoreTexts{{"scores/score", "scores/best"}, {"%SCORE%"}};
// Each placeholder listed must occur in the entry: 'Lap %LAP%' alone is refused because %LAPS% is
// missing.
const StringFills LapTexts{{"laps/lap"}, {"%LAP%", "%LAPS%"}};

TEST_F(OnDemandContentTest, AStringHoldsWhatTheGameFillsInAndNothingElse) {
    struct Case {
        std::string Language;
        std::string Table;
        std::string Entries;  ///< from line 3
        std::string Fault;    ///< none if the table loads
    };
    // No pair of language and table occurs twice, so each case loads a path of its own.
    const Case cases[] = {
        {"en", "scores", "{score: '%SCORE% points', best: 'Best: %SCORE%', sale: '50% off, 20% more'}", ""},
        {"xf", "laps", "{lap: 'Lap %LAP% of %LAPS%'}", ""},
        {"xa", "scores", "{score: points}", "scores.yaml:3: score: this string lacks %SCORE%"},
        {"xb", "laps", "{lap: 'Lap %LAP%'}", "laps.yaml:3: lap: this string lacks %LAPS%"},
        {"xc", "scores", "{score: '%SCORE% {0}'}", "scores.yaml:3: score: nothing fills {0} into this string"},
        {"xd", "scores", "\n  best: '%SCORE%'\n  sale: 'Sale %OFF%'", "scores.yaml:5: sale: nothing fills %OFF%"},
        {"xe", "scores", "{score: '%SCORE% %PUNKTE%'}", "scores.yaml:3: score: nothing fills %PUNKTE%"},
        // Another language may leave a string out, which is then shown in English; English may not.
        {"de", "scores", "{score: '%SCORE% Punkte'}", ""},
        {"en", "laps", "{other: Other}", "laps.yaml:2: there is no string 'lap', which the game shows"},
    };
    for (const Case& test : cases) {
        WriteContent(fmt::format("strings/{}/{}.yaml", test.Language, test.Table),
                     fmt::format("type: StringTable\nEntries:\n  {}\n", test.Entries));
        const bool loaded =
            Content::Load<StringTable>(fmt::format("strings/{}/{}", test.Language, test.Table)) != nullptr;
        EXPECT_EQ(loaded, test.Fault.empty()) << test.Language << " " << test.Entries;
        if (!test.Fault.empty()) {
            EXPECT_TRUE(TookError(test.Fault)) << test.Language << " " << test.Entries;
            EXPECT_TRUE(TookError("cannot load"));
        }
    }
}

TEST_F(OnDemandContentTest, ThePoolReusesWhatCameBackAndForgetsWhatWasDestroyed) {
    ObjectPool& pool = Service<ObjectPool>();
    const auto original = Content::Load<SceneObject>("test/crate");
    const auto first = pool.Spawn(original);
    first->GetTransform().SetPosition({7, 7, 7});
    pool.Despawn(first);
    // Returning the same object again, here through its transform, must not enter it twice, or
    // both spawns below would give `first`.
    pool.Despawn(&first->GetTransform());
    EXPECT_FALSE(first->IsActive());

    const auto parent = Spawn("position: [10, 0, 0]");
    EXPECT_EQ(pool.Spawn(original, &parent->GetTransform()), first);
    EXPECT_TRUE(first->IsActive());
    // The template's [0, 1, 0] under a parent at [10, 0, 0], with nothing left of the 7s set
    // above.
    EXPECT_EQ(first->GetTransform().Position(), Vector3(10, 1, 0));
    EXPECT_NE(pool.Spawn(original), first);

    pool.Despawn(first);
    LoadScene("- name: Empty");
    EXPECT_TRUE(pool.Spawn(original)->IsActive());
}

TEST_F(OnDemandContentTest, ThePoolKeepsOnlySoManyRestingAndLetsTheLongestRestingGo) {
    ObjectPool& pool = Service<ObjectPool>();
    const auto original = Content::Load<SceneObject>("test/crate");
    std::vector<Ref<SceneObject>> instances;
    for (int count = 0; count < ObjectPool::RestingLimit + 2; ++count) instances.push_back(pool.Spawn(original));
    // They come back in order, two more than the pool keeps, so exactly the first two have to go.
    for (const Ref<SceneObject>& instance : instances) pool.Despawn(instance);
    RunFrames();

    EXPECT_FALSE(instances[0]);
    EXPECT_FALSE(instances[1]);
    EXPECT_TRUE(instances[2]);
    // Nothing else is in the scene, so counting transforms counts the resting objects.
    EXPECT_EQ(std::ssize(FindAllInScene<Transform>(Inactive::Include)), ObjectPool::RestingLimit);
    // The one that has rested longest is handed out first.
    EXPECT_EQ(pool.Spawn(original), instances[2]);
}

}  // namespace
}  // namespace engine
