/*
 * Puts the popup manager through overlapping requests to show, close and queue popups, sent mostly
 * as events. A popup that notes each show and close in a shared journal stands in for real ones,
 * and the tests compare the journal's order with the number of instances left. Opening takes
 * frames and fading popups take time to close, so requests often meet an instance that is still on
 * its way in or out. Further tests cover listeners, the message popup's timer and the pause on
 * lost focus.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/feedback/TimeScaleManager.h"
#include "engine/ui/Sight.h"
#include "foundation/events/EventController.h"
#include "kit/popups/MessagePopupInvoker.h"
#include "kit/popups/PopupInfoEvents.h"
#include "kit/popups/PopupUIManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using enum DefaultEventMessage;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Notes what is done to it, under the text that it was last shown with.
class NotingPopup : public PopupUI {
public:
    // The base version is not called, so the info has to be stored here. The cast accepts exactly
    // a const char* and throws on any other type, which is why Send passes its label as one.
    void InitializePopup(Ref<helpful::PopupInfo> popupInfo, const MessageArguments& args) override {
        _popupInfo = popupInfo;
        _label = args.empty() ? "" : std::any_cast<const char*>(args[0]);
        Service<Journal>().push_back("show " + _label);
    }

    void ClosePopup() override {
        // A close that arrives while one is under way is not noted, so the journal shows one entry
        // for each instance closed.
        if (!IsClosing()) Service<Journal>().push_back("close " + _label);
        PopupUI::ClosePopup();
    }

private:
    std::string _label;
};
ENGINE_REGISTER(NotingPopup);

class PopupsTest : public test::EngineTest {
protected:
    // The enum values serve only as keys. What each popup does comes from the template that the
    // index in the constructor ties to it.
    static constexpr PopupNames Plain = PopupNames::GUIPopup;
    static constexpr PopupNames Fading = PopupNames::PausePopup;
    static constexpr PopupNames Stackable = PopupNames::LevelStartPopup;
    static constexpr PopupNames Broken = PopupNames::LevelsPopup;

    PopupsTest() {
        // The close event calls ClosePopup again, so every close of this popup also tests
        // re-entry.
        WriteContent("test/plain.yaml", "components: [NotingPopup: {_onPopupClose: [PopupUI.ClosePopup]}]");
        // Separate tweens for show and close keep this popup in the scene for a while after it is
        // told to close.
        WriteContent("test/fading.yaml", R"(
            template: ui/popup
            components: [NotingPopup: {_tweener: ., _tweenIndexesOnShow: [0], _tweenIndexesOnClose: [1]}])");
        WriteContent("test/broken.yaml", "components: [NoSuchPopup]");
        WriteContent("test/unfocus.yaml", "components: [UnfocusPopup]");
        WriteContent("popups/index.yaml", R"(
            assets:
              Plain: {type: PopupInfo, _popupName: GUIPopup, _popupAsset: test/plain, _canvasType: Camera}
              All:
                type: PopupInfoList
                _objects:
                  - "#Plain"
                  - {_popupName: PausePopup, _popupAsset: test/fading}
                  - {_popupName: LevelStartPopup, _popupAsset: test/plain, _isStackable: true}
                  - {_popupName: LevelsPopup, _popupAsset: test/broken}
                  - {_popupName: UnfocusPopup, _popupAsset: test/unfocus}
                  - {_popupName: MessagePopup, _popupAsset: popups/message})");
        LoadScene("- template: ui/popup_manager");
        // Each popup's template is read as the list that names it loads, and the broken one tells its fault then.
        EXPECT_TRUE(TookError("test/broken.yaml:1: unknown type 'NoSuchPopup'"));
    }

    static PopupUIManager& Manager() { return *PopupUIManager::Instance(); }
    static void Send(DefaultEventMessage message, PopupNames name, const char* label = "") {
        EventController::Invoke(message, name, MessageArguments{label});
    }
    static void Close(PopupNames name) { EventController::Invoke(ClosePopupByEnum, name); }
    // Swaps in an empty journal, so each check sees only what was noted since the one before.
    static Journal TakeJournal() { return std::exchange(Service<Journal>(), {}); }
    static std::size_t PopupCount() { return FindAllInScene<PopupUI>().size(); }
};

TEST_F(PopupsTest, ANameHasOneInstanceAndASurplusOneGoesSilently) {
    Send(ShowPopupByEnum, Plain, "first");
    // The first request is still loading, so this one is dropped without a note. The later "again"
    // finds the popup open and is shown on the same instance.
    Send(ShowPopupByEnum, Plain, "second");
    EXPECT_TRUE(Manager().IsPopupOpening(Plain));
    RunFrames(3);
    Send(ShowPopupByEnum, Plain, "again");
    EXPECT_THAT(TakeJournal(), ElementsAre("show first", "show again"));
    EXPECT_EQ(PopupCount(), 1u);
    EXPECT_FALSE(Manager().IsPopupOpening(Plain));
    EXPECT_EQ(Manager().GetPopup(Plain)->GetTransform().Parent()->ObjectName(), "CameraPopups");

    // Its close event closes it once more, which must not recurse.
    Manager().GetPopup(Plain)->ClosePopup();
    EXPECT_FALSE(Manager().IsPopupOpened(Plain));
    EXPECT_THAT(TakeJournal(), ElementsAre("close again"));
}

TEST_F(PopupsTest, ACloseWaitsForTheLoadAndAnInstantShowOvertakesIt) {
    Send(ShowPopupByEnum, Plain, "a");
    // There is nothing to close yet, so the request is held until the popup has loaded and been
    // shown; asking twice still closes it once.
    Close(Plain);
    Close(Plain);
    Send(ShowPopupByEnum, Fading, "late");
    // The instant show runs ahead of the pending one for the same name, and "late" is then surplus
    // and never shown. The one popup left is this one.
    Send(ShowPopupByEnumInstantly, Fading, "b");
    RunFrames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("show b", "show a", "close a"));
    EXPECT_EQ(PopupCount(), 1u);
}

TEST_F(PopupsTest, AnInstanceOnItsWayOutLeavesItsSuccessorAlone) {
    // With the time scale at 0 the show and close tweens must still finish, or popups would hang
    // in a paused game.
    Time::SetScale(0);
    Send(ShowPopupByEnumInstantly, Fading, "a");
    RunSeconds(0.5);
    Manager().GetPopup(Fading)->ClosePopup();
    RunFrames(2);
    EXPECT_TRUE(Manager().IsPopupOpened(Fading)) << "it stays until its close preset is done";
    // The old instance is still fading out, so "b" gets a new instance instead of being taken for
    // a surplus request.
    Send(ShowPopupByEnum, Fading, "b");
    RunSeconds(0.5);
    Close(Fading);
    Send(ShowPopupByEnumInstantly, Fading, "c");
    RunSeconds(0.5);
    // The close asked for "b" is noted after "c" is shown, yet it lands on "b". Had it gone by
    // name alone, it would have closed the newer instance.
    EXPECT_THAT(TakeJournal(), ElementsAre("show a", "close a", "show b", "show c", "close b"));
    EXPECT_EQ(PopupCount(), 1u);

    Manager().GetPopup(Fading)->ClosePopup();
    RunSeconds(0.5);
    EXPECT_FALSE(Manager().IsPopupOpened(Fading));
}

TEST_F(PopupsTest, TheQueueGoesOnPastEveryKindOfEnding) {
    // The queue starts with a popup whose template is broken and ends with a name that the list
    // does not have. Both fail with an error, and only "a" is shown because the others wait for it
    // to close.
    Send(SetPopupInQueueByEnum, Broken);
    Send(SetPopupInQueueByEnum, Stackable, "a");
    Send(SetPopupInQueueByEnum, Fading, "b");
    Send(SetPopupInQueueByEnum, Plain, "c");
    Send(SetPopupInQueueByEnum, PopupNames::RearCameraPopup);
    RunFrames(10);
    EXPECT_TRUE(TookError("has no RearCameraPopup"));
    EXPECT_TRUE(TookError("LevelsPopup could not be opened"));
    TakeErrors();
    EXPECT_FALSE(Manager().IsPopupOpening(Broken) || Manager().IsPopupOpened(Broken));
    EXPECT_THAT(TakeJournal(), ElementsAre("show a"));
    EXPECT_TRUE(Manager().IsPopupInQueue(Fading));

    FindInScene<PopupUI>()->ClosePopup();
    RunFrames(10);
    Manager().GetPopup(Fading)->ClosePopup();
    // Destroying the popup in the middle of its close tween means that the tween never finishes,
    // and the queue must still move on to "c".
    Manager().GetPopup(Fading)->GetSceneObject().Destroy();
    RunFrames(10);
    EXPECT_THAT(TakeJournal(), ElementsAre("close a", "show b", "close b", "show c"));
}

TEST_F(PopupsTest, ListenersHearOnALaterFrameAndDieWithTheManager) {
    int calls = 0;
    // The application owns the callback, so it outlives the manager, and only the manager's own
    // end can silence it.
    const Callback<> count{Owner::Application(), [&] { ++calls; }};
    // With no popups to wait for, the callback is due at once but still comes on a later frame, so
    // the count stays 0 until frames run.
    Manager().ListenToPopupsClose({}, count);
    EXPECT_EQ(calls, 0);
    Spawn(R"(components: [EventInvokerPopupInfo: {message: ShowPopupByInfo}])")
        ->Find<Invokers::EventInvokerPopupInfo>()
        ->Raise(Content::Load<PopupInfo>("popups/index#Plain"));
    Manager().ListenToPopupClose(Plain, count);
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    Close(Plain);
    RunFrames(5);
    EXPECT_EQ(calls, 2);

    Send(SetPopupInQueueByEnum, Plain);
    Send(SetPopupInQueueByEnum, Fading);
    Manager().ListenToPopupClose(Plain, count);
    // Leaving the scene takes the manager away with two popups queued and a listener waiting; none
    // of them may act afterwards.
    LoadScene("[]", "Empty");
    RunFrames(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(PopupUIManager::Instance());
    EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(PopupsTest, ANewMessageReplacesTheOldAndRestartsTheTimer) {
    Spawn("components: [MessagePopupInvoker: {_invokeOnStart: true, _messageText: Hello, _messageTimerInfo: 1}]");
    RunSeconds(0.8);
    EXPECT_THAT(Sight::Texts(), ElementsAre("Hello"));
    Manager().ShowPopup(PopupNames::MessagePopup, {42, Color::Red});
    // The first message had 0.2 seconds left when it was replaced, so an old timer still running
    // would have closed the new one early. The new message is still there after 2.9 seconds and
    // gone by 3.3.
    RunSeconds(2.9);
    EXPECT_THAT(Sight::Texts(), ElementsAre("42"));
    RunSeconds(0.4);
    EXPECT_EQ(PopupCount(), 0u);

    // Only a text is passed, without the colour that goes with it, so the popup reports an error
    // and does not stay open.
    Send(ShowPopupByEnumInstantly, PopupNames::MessagePopup, "No colour");
    RunSeconds(0.4);
    EXPECT_TRUE(TookError("[MessagePopup]"));
    EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(PopupsTest, LosingTheFocusFreezesAndSilencesUntilItIsBack) {
    AudioSystem& audio = Service<AudioSystem>();
    // While away, both the time scale and the volume are 0. What comes back must be the values
    // from before, and not the zeros set during the pause.
    const auto leaveAndReturn = [&] {
        Engine::SetFocused(false);
        Send(ShowPopupByEnum, PopupNames::UnfocusPopup);
        RunSeconds(1);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(audio.ListenerVolume, 0);
        Engine::SetFocused(true);
        RunFrames(2);
    };
    audio.ListenerVolume = 0.5f;
    audio.ListenerPaused = true;
    Service<TimeScaleManager>().Set(0.7f);
    leaveAndReturn();
    EXPECT_EQ(Time::Scale(), 0.7f);
    EXPECT_EQ(audio.ListenerVolume, 0.5f);
    EXPECT_TRUE(audio.ListenerPaused);

    // The slow motion lasts 0.5 seconds and the absence a full one, so it is over on return and
    // the scale is 1, not the 0.2 in force when the focus was lost.
    Service<TimeScaleManager>().SetFor(0.2f, 0.5f);
    leaveAndReturn();
    EXPECT_EQ(Time::Scale(), 1);

    Service<TimeScaleManager>().Set(0);
    Engine::SetFocused(false);
    EXPECT_THAT(FindAllInScene<PopupUI>(), IsEmpty()) << "a paused game needs no second pause";
}

}  // namespace
