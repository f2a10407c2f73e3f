#include "engine/content/AssetReference.h"
#include "engine/content/Content.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/ObjectPool.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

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
    leaving.Renew();
    EXPECT_FALSE(copy.IsDone());
    RunFrames();
    EXPECT_EQ(calls, 1);

    const AssetOperation second = Crate.Load<SceneObject>();
    const Ref<SceneObject> loaded = second.Result<SceneObject>();
    EXPECT_EQ(loaded->Name(), "Crate");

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

    EXPECT_FALSE(AssetReference::ReleaseInstance(parent));
    EXPECT_TRUE(AssetReference::ReleaseInstance(blocking));
    RunFrames(3);
    EXPECT_FALSE(blocking);
    EXPECT_TRUE(Content::IsLoaded("test/crate"));

    const AssetOperation orphaned = Crate.Instantiate(&parent->GetTransform());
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

TEST_F(OnDemandContentTest, ThePoolReusesWhatCameBackAndForgetsWhatWasDestroyed) {
    ObjectPool& pool = Service<ObjectPool>();
    const auto original = Content::Load<SceneObject>("test/crate");
    const auto first = pool.Spawn(original);
    first->GetTransform().SetPosition({7, 7, 7});
    pool.Despawn(first);
    pool.Despawn(&first->GetTransform());
    EXPECT_FALSE(first->IsActive());

    const auto parent = Spawn("position: [10, 0, 0]");
    EXPECT_EQ(pool.Spawn(original, &parent->GetTransform()), first);
    EXPECT_TRUE(first->IsActive());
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
    for (const Ref<SceneObject>& instance : instances) pool.Despawn(instance);
    RunFrames();

    EXPECT_FALSE(instances[0]);
    EXPECT_FALSE(instances[1]);
    EXPECT_TRUE(instances[2]);
    EXPECT_EQ(std::ssize(FindAllInScene<Transform>(Inactive::Include)), ObjectPool::RestingLimit);
    EXPECT_EQ(pool.Spawn(original), instances[2]);
}

}  // namespace
}  // namespace engine
