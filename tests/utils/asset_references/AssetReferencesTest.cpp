/*
 * Checks how asset references load, share, instantiate and release content, and how the components
 * built on them behave. The fixture writes a small text and a template and holds one reference to
 * each. A request usually completes only when frames run, so the tests make requests, call
 * RunFrames and then look at handles, callbacks and the content cache. Failures are expected as
 * logged errors, which the tests take and compare.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "foundation/data_assets/AssetReferenceList.h"
#include "foundation/lifetime/Release.h"
#include "support/EngineTest.h"
#include "support/TestSound.h"
#include "utils/asset_references/AttachAssetReference.h"
#include "utils/asset_references/DisposablesController.h"
#include "utils/asset_references/FastAssetReferenceSceneObject.h"
#include "utils/asset_references/VariableBindingsByAssetReference.h"

namespace {

using namespace engine;
using namespace helpful;

class AssetReferences : public test::EngineTest {
protected:
    AssetReferences() {
        WriteContent("note.txt", "hello");
        WriteContent("crate.yaml", "name: Crate");
    }

    // Owns the callbacks of the tests. It lives as long as the fixture, so a callback given with
    // it may still be delivered, unlike one whose owner is a temporary Lifeline.
    const Lifeline Caller;
    FastAssetReference<TextAsset> Note{"note"};
    FastAssetReferenceSceneObject Crate{"crate"};
};

TEST_F(AssetReferences, RequestsShareOneLoadThatOneReleaseUndoes) {
    std::string heard;
    // The throwing callback comes first to prove that it neither stops the callbacks after it nor
    // escapes from RunFrames: its error is only logged.
    Note.LoadAsync({Caller, [&](Ref<TextAsset>) { throw std::runtime_error("broken"); }});
    Note.LoadAsync();
    const auto handle = Note.LoadAsync({Caller, [&](Ref<TextAsset> note) { heard += note->Text; }});
    EXPECT_FALSE(handle.IsDone());
    EXPECT_TRUE(Note.Asset()) << "a blocking read joins the running load";
    RunFrames();
    // A single "hello" shows that the callback ran once, although three requests and a blocking
    // read shared the load.
    EXPECT_EQ(heard, "hello");
    EXPECT_EQ(handle.Result(), Note.Asset());
    EXPECT_TRUE(TookError("[FastAssetReference]: Invoke callback error = broken"));

    // Disposal clears the reference's own state but not the cached asset, so the next request is
    // done without a frame.
    Note.Dispose();
    EXPECT_FALSE(Note.IsLoaded());
    EXPECT_TRUE(Note.LoadAsync().IsDone()) << "the cache outlives a disposal";

    // One release is enough for all the requests above. The unload shows only after a frame, and a
    // later read simply loads the asset again.
    Note.ReleaseAsset();
    RunFrames();
    EXPECT_FALSE(Content::IsLoaded("note"));
    EXPECT_EQ(Note.Asset()->Text, "hello");
}

TEST_F(AssetReferences, ACallbackThatAsksAgainWaitsForTheNewOperation) {
    FastAssetReference<TextAsset> late("late");
    std::vector<bool> outcomes;
    const Callback<Ref<TextAsset>> note(Caller,
                                        [&](Ref<TextAsset> text) { outcomes.push_back(static_cast<bool>(text)); });
    // The file does not exist yet, so the first answer is null. The callback then writes it and
    // asks again from inside the failed operation; joining that operation would give false twice
    // instead of false, true.
    late.LoadAsync({Caller, [&](Ref<TextAsset> text) {
                        note(text);
                        WriteContent("late.txt", "here now");
                        late.LoadAsync(note);
                    }});
    RunFrames(3);
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    EXPECT_TRUE(Logged("[FastAssetReference]: Not Loaded | AssetGUID = late"));
    EXPECT_TRUE(TookError("late"));

    int downloads = 0;
    // Declared before it is assigned because the lambda captures it by reference and passes it on
    // to the next download.
    Callback<const AssetOperation&> again;
    again = {Caller, [&](const AssetOperation&) {
                 // The limit of 99 ends the chain if a repeated request were answered at once.
                 // With each one waiting for the next frame, two frames give exactly two
                 // downloads.
                 if (++downloads < 99) Note.Download(again);
             }};
    Note.Download(again);
    EXPECT_EQ(Note.GetDownloadProgress(), 0);
    RunFrames(2);
    EXPECT_EQ(downloads, 2);
    EXPECT_TRUE(Logged("[FastAssetReference]: Finish Download Size | AssetGUID = note | status = Succeeded"));
}

TEST_F(AssetReferences, OverlappingInstantiationsEachGetTheirOwnInstance) {
    // Both requests are made before the template has loaded, so they wait on it together, yet each
    // handle must keep its own instance and position.
    const auto first = Crate.InstantiateAsync();
    const auto second = Crate.InstantiateAsync({1, 2, 3}, Quaternion::Identity);
    RunFrames();
    EXPECT_EQ(first.Result()->GetTransform().Position(), Vector3::Zero);
    EXPECT_EQ(second.Result()->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(Crate.LastInstantiated(), second.Result());

    // An instance can be released through its object or through its transform. The template leaves
    // the cache only once both instances are gone.
    HelpersAndExtensions::Release(first.Result());
    HelpersAndExtensions::Release(&second.Result()->GetTransform());
    RunFrames(3);
    EXPECT_FALSE(Content::IsLoaded("crate"));

    // The blocking read puts the template in the cache, so the instantiation after it has its
    // result without a frame.
    Crate.Asset();
    EXPECT_TRUE(Crate.InstantiateAsync().Result()) << "a cached template is copied at once";
    EXPECT_FALSE(Crate.LastInstantiated());
}

TEST_F(AssetReferences, NothingIsLeftBehindForARequesterOrParentThatHasGone) {
    const auto mustNotRun = [](Ref<SceneObject>) { FAIL(); };
    const auto parent = SceneObject::Create("Parent");
    // The parent is destroyed while the template is still loading. The operation must then finish
    // without calling back and without leaving an instance at the root of the scene.
    const auto orphan = Crate.InstantiateAsync(&parent->GetTransform(), {Caller, mustNotRun});
    parent->Destroy();
    // The temporary Lifeline dies at the end of this statement, long before the load ends, so this
    // requester counts as gone.
    Crate.InstantiateAsync({Lifeline(), mustNotRun});
    RunFrames(2);
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_FALSE(SceneObject::FindByName("Crate"));
    // A vanished parent or requester is an ordinary outcome and logs no error, whereas the missing
    // template below does.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    FastAssetReferenceSceneObject("missing").InstantiateAsync({Caller, mustNotRun});
    RunFrames();
    EXPECT_TRUE(TookError("[FastAssetReference]: Not Instantiated | AssetGUID = missing"));
    // Takes whatever else the failed load has logged besides the message checked above.
    TakeErrors();
}

TEST_F(AssetReferences, TheControllerDisposesOnlyWhatStillExists) {
    Note.LoadAsync();
    // This reference is a temporary that is destroyed at once, so after the frame only Note is
    // still counted as registered.
    FastAssetReference<TextAsset>("note").Asset();
    RunFrames();
    const auto controller = DisposablesController::Instance();
    EXPECT_EQ(controller->RegisteredCount(), 1u);

    // Two subscriptions under one tag: the second takes the place of the first, which is ended.
    const Subscription first = controller->TagDisposable(Subscribe(Stream::Frame, {Caller, [] {}}), "pump");
    const Subscription second = controller->TagDisposable(Subscribe(Stream::Frame, {Caller, [] {}}), "pump");
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());

    EXPECT_TRUE(Note.IsLoaded());
    // Note is a member of the fixture and outlives the engine's stop, so it can still be asked
    // whether the stop disposed it.
    StopEngine();
    EXPECT_FALSE(Note.IsLoaded());
}

TEST_F(AssetReferences, ABindingThatLoadsLateSubscribesOnceAndOnlyWhileEnabled) {
    using Binding = Extension::Assigning::ByAssetReference::AssignSceneObjectVariableByAssetReference;
    WriteContent("player.yaml", "type: VariableSceneObject");
    const char* yaml =
        "components: [{AssignSceneObjectVariableByAssetReference: {_async: true, _assetReference: player}}]";
    std::string heard;
    for (const char name : {'a', 'b'}) {
        const auto binding = Spawn(yaml)->Find<Binding>();
        // The name is captured by value because the loop variable is gone by the time the callback
        // runs.
        binding->_onSceneObjectExistTransform.Add({Caller, [&heard, name](Ref<Transform>) { heard += name; }});
        // The load is still running here. Binding a is switched off and on again, which must not
        // subscribe it twice; binding b stays off and must not subscribe when its variable
        // arrives.
        binding->SetEnabled(false);
        binding->SetEnabled(name == 'a');
    }
    RunFrames(2);
    // Sets the player variable to the new object, which notifies the subscribed bindings. The
    // result is "a" and not "aa" or "ab".
    Spawn("components: [{AttachToSceneObjectVariableByAssetReference: {_assetReference: player, _valueToAttach: .}}]");
    RunFrames();
    EXPECT_EQ(heard, "a");
}

TEST_F(AssetReferences, AClipAttachedTwiceIsFreedByOneRelease) {
    WriteContent("beep.wav", test::ToneWav(0.1f));
    const auto attach = Spawn(R"(
        components:
          - AudioSource
          - AttachAssetReferenceAudioClipToAudioSource: {_assetToAttach: beep, _attachOnStart: true, _audioSource: .}
    )")
                            ->Find<AttachAssetReferenceAudioClipToAudioSource>();
    // The component attaches the clip by itself when it starts, so the call below is the second
    // attachment.
    RunFrames();
    EXPECT_TRUE(attach->_audioSource->Clip());

    attach->AttachAudioClip();
    // One release takes the clip off the source and lets it leave the cache, however often it was
    // attached.
    attach->ReleaseAsset();
    RunFrames(2);
    EXPECT_FALSE(attach->_audioSource->Clip());
    EXPECT_FALSE(Content::IsLoaded("beep"));
}

TEST_F(AssetReferences, APathOfAnotherClassIsRefusedAtItsLineAsItIsRead) {
    // A reference that loads on demand would otherwise meet the wrong file only when it is first used.
    WriteContent("beep.wav", test::ToneWav(0.1f));
    // A Material serves as the wrong kind of asset for both a template and a variable in the cases
    // below.
    WriteContent("paint.yaml", "type: Material");
    const Refusal cases[] = {
        {"components: [PoolObjectManager: {PoolTemplate: beep}]",
         "PoolTemplate: 'beep' is an AudioClip, not a template"},
        {"components: [PoolObjectManager: {PoolTemplate: scenes/Blank}]", "'scenes/Blank' is a scene, not a template"},
        {"components: [PoolObjectManager: {PoolTemplate: paint}]", "'paint' is a Material, not a template"},
        {"components: [AttachAssetReferenceAudioClipToAudioSource: {_assetToAttach: crate}]",
         "'crate' is a SceneObject, not an AudioClip"},
        {"components: [AttachAssetReferenceAudioClipToAudioSource: {_assetToAttach: textures/coin}]",
         "'textures/coin' is a Texture, not an AudioClip"},
        // A template named by a reference of the kind that a component uses it as: a pool of texts holds texts.
        {"components: [JumpText: {_textTemplate: crate}]",
         "_textTemplate: 'crate' is not a text to show a number with: it has no WorldText"},
        // A binding loads its variable only when it starts.
        {"components: [AttachObjectToTimelineByAssetReference: {_objectToAttach: paint}]",
         "_objectToAttach: 'paint' is a Material, not a VariableObject"},
        {"components: [AttachObjectToTimelineByAssetReference: {_objectToAttach: crate}]",
         "_objectToAttach: 'crate' is a SceneObject, not a VariableObject"},
    };
    // Each case pairs a template with a part of the error that reading it must give.
    ExpectRefused(cases);

    // The references of a list are loaded or made by whoever asks for them, which no reference can do to a scene.
    WriteContent("labels.yaml",
                 "type: AssetReferenceList\n_assetReferences: [crate, beep, scenes/Blank]\n"
                 "_assetReferenceNames: [a, b, c]");
    EXPECT_FALSE(Content::Load<AssetReferenceList>("labels"));
    const std::vector<std::string> errors = TakeErrors();
    // Stops the test here if nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "labels.yaml:2: _assetReferences: 'scenes/Blank' is a scene, not an asset or a template");
}

}  // namespace
