/*
 * Exercises event messages at two levels: directly through the static EventController with a small
 * recording receiver, and through invoker and listener components spawned from inline YAML. A
 * listener is added under a message name or enum value, a raise passes its arguments to the
 * listeners of that name, and a mismatch is reported as an error that TakeErrors hands over. The
 * component tests then add owner filters, saving and loading, and the kinds of parameter a message
 * can carry. Text that the receivers collect is the usual evidence of who heard what and in which
 * order.
 */
#include <gmock/gmock.h>

#include "foundation/events/EventInvokers.h"
#include "foundation/events/EventListeners.h"
#include "foundation/saving/Loaders.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Messages = test::EngineTest;

// Being a Lifeline, a receiver limits its subscriptions to its own lifetime: they end when it goes
// out of scope. Each operation appends to Heard, so a double or missing call shows up in the text.
struct Receiver : Lifeline {
    void Plain() { Heard += "plain "; }
    void Number(int value) { Heard += std::to_string(value) + " "; }
    void Mixed(const std::string& text, Ref<SceneObject> object, PopupNames name) {
        Heard += text + object->Name() + EnumName(name);
    }

    std::string Heard;
};

TEST_F(Messages, ListenersAreKnownByReceiverAndOperation) {
    Receiver first;
    Receiver second;
    // The third pass repeats first with the same operation, which is refused with an error. One
    // raise of 1 therefore adds a single "1 " to first, not two.
    for (Receiver* receiver : {&first, &second, &first})
        EventController::AddListener(DefaultEventMessage::LoadScene, receiver, &Receiver::Number);
    EXPECT_THAT(TakeErrors(), ElementsAre("Receiver - LoadScene(int)"));

    EventController::Invoke("LoadScene", 1);
    // Nothing listens to OnFall here, and no listener goes by "Unknown" two lines on, so neither
    // call changes what the receivers hear.
    EventController::Invoke(CustomEventMessage::OnFall, 9);
    EventController::RemoveListener("LoadScene", &first, &Receiver::Number);
    EventController::RemoveListener("Unknown", &first, &Receiver::Plain);
    EventController::Invoke("LoadScene", 2);
    EXPECT_EQ(first.Heard, "1 ");
    EXPECT_EQ(second.Heard, "1 2 ");

    EventController::AddListener("Mixed", &first, &Receiver::Mixed);
    // The literal "a" has to arrive as the std::string that Mixed declares. Heard already holds "1
    // ", so text, object name and enum name are appended to give "1 abGUIPopup".
    EventController::Invoke("Mixed", "a", SceneObject::Create("b").Get(), PopupNames::GUIPopup);
    EXPECT_EQ(first.Heard, "1 abGUIPopup");
}

TEST_F(Messages, TheFirstListenerFixesTheParametersForAsLongAsItLives) {
    Receiver late;
    {
        Receiver early;
        EventController::AddListener("M", &early, &Receiver::Plain);
        // early has fixed M as taking no parameters, so an int listener is refused, and so is its
        // removal on the next line. The raise with a bool and an int yields two errors, one for
        // the signatures and one for the cast, and early hears nothing.
        EventController::AddListener("M", &late, &Receiver::Number);
        EventController::RemoveListener("M", &late, &Receiver::Number);
        EventController::Invoke("M", true, 1);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("Subscribe! Signatures do not match: new - M(int) <> old - M()",
                                "Remove! Signatures do not match: new - M(int) <> old - M()",
                                "Invoke! Signatures do not match: new - bool int <> old - M()", HasSubstr("cast")));
        EXPECT_EQ(early.Heard, "");
    }
    // early has gone out of scope and its subscription with it, so the same name can now be bound
    // to an int.
    EventController::AddListener("M", &late, &Receiver::Number);
    EventController::Invoke("M", 4);
    EXPECT_EQ(late.Heard, "4 ");
}

TEST_F(Messages, ARaiseRunsTheListOfItsMomentAndStopsAtAFailure) {
    Receiver removed;
    Receiver added;
    // This listener empties the list and subscribes added while the raise is still running. The
    // raise keeps to the list it started with: removed still hears it, and added would only hear a
    // later one.
    EventController::AddListener("M", {Owner::Application(), [&] {
                                           EventController::RemoveAll();
                                           EventController::AddListener("M", &added, &Receiver::Plain);
                                       }});
    EventController::AddListener("M", &removed, &Receiver::Plain);
    EventController::Invoke("M");
    EXPECT_EQ(removed.Heard, "plain ");
    EXPECT_EQ(added.Heard, "");

    // The parameter type is spelled out because it can't be deduced from a braced owner and
    // lambda. Raising 0 throws a bad cast, which is reported like a signature mismatch, while
    // raising 1 lets the runtime_error out of Invoke. In both cases the second listener isn't
    // reached.
    EventController::AddListener<int>("N", {Owner::Application(), [](int kind) {
                                                if (kind == 0) throw std::bad_any_cast();
                                                throw std::runtime_error("broken");
                                            }});
    EventController::AddListener("N", &added, &Receiver::Number);
    EventController::Invoke("N", 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Invoke! Signatures"), HasSubstr("cast")));
    EXPECT_THROW(EventController::Invoke("N", 1), std::runtime_error);
    EXPECT_EQ(added.Heard, "");
}

TEST_F(Messages, OwnerFiltersPassOnlyTheListenersOwnBranch) {
    // The YAML anchor "send" gives four objects the same invoker settings, so only their place in
    // the tree differs. The single listener sits on Self, between Top above it and Below under it,
    // with Sibling on another branch.
    const auto root = Spawn(R"(
        name: Top
        components: [{EventInvokerFloatFloat: &send {message: OnFall, _sendEventMessageSceneObjectOwner: true}}]
        children:
          - {name: Sibling, components: [{EventInvokerFloatFloat: *send}]}
          - name: Self
            components: [{EventInvokerFloatFloat: *send}, {EventListenerWithParameterFloatFloat: {message: OnFall, _listenEventsOnlyFromParent: true, _getEventWithOwner: true}}]
            children: [{name: Below, components: [{EventInvokerFloatFloat: *send}]}]
    )");
    const auto listener = On<Listeners::EventListenerWithParameterFloatFloat>("Self");
    std::string heard;
    listener->_listenerEventWithOwner.Add(
        {root, [&](Ref<SceneObject> owner, float, float) { heard += owner->Name(); }});
    // Raises once from each invoker under the root, then returns what was heard and clears it, so
    // the next filter setting starts from an empty text.
    const auto sendFromAll = [&] {
        for (const auto& invoker : root->FindAllInChildren<Invokers::EventInvokerFloatFloat>()) invoker->Raise(1, 2);
        return std::exchange(heard, "");
    };

    // With the parent filter on, Top and Self pass, and Sibling and Below are dropped. The
    // listener's own object passes this filter and the children filter below.
    EXPECT_EQ(sendFromAll(), root->Name() + "Self");
    listener->_listenEventsOnlyFromParent = false;
    listener->_listenEventsOnlyFromChildren = true;
    EXPECT_EQ(sendFromAll(), "SelfBelow");
    listener->SetEnabled(false);
    EXPECT_EQ(sendFromAll(), "");
}

TEST_F(Messages, ASceneWiredOnlyInDataSavesAValueThatASecondLaunchLoads) {
    // The value takes a path laid out purely in data: the timer ends after 1 second and calls
    // Raise with Keyboard, the message reaches EventListenerString, and SaverString stores it as
    // ControlType. On start LoaderString reads that key and switches Keys on if the value is
    // Keyboard. The default, Mobile, matches no condition.
    const char* scene = R"(
        - name: Countdown
          components:
            - TimerEvent: {_onStart: true, _time: 1, OnTimerCompleted: [{call: EventInvokerString.Raise, args: [Keyboard]}]}
            - EventInvokerString: SendAnalyticsEvent
        - name: Memory
          components:
            - EventListenerString: {message: SendAnalyticsEvent, _listenerEvent: [SaverString.Save]}
            - SaverString: {_saveName: ControlType}
            - LoaderString:
                _loadOnStart: true
                _saveName: ControlType
                _defaultValue: Mobile
                _loaderConditionEvents:
                  - {_value: Keyboard, _event: [{call: SceneObject.SetActive, target: Keys, args: [true]}]}
        - {name: Keys, active: false}
    )";
    LoadScene(scene);
    // 0.9 seconds fall short of the 1 second timer, so nothing is saved yet; the 0.2 that follow
    // carry it past the end.
    RunSeconds(0.9);
    EXPECT_FALSE(SaveController::KeyExists("ControlType"));
    RunSeconds(0.2);
    // The loader read the key at start, before the save, so Keys stays off until the scene is
    // loaded again.
    EXPECT_FALSE(Named("Keys")->IsActive());

    Relaunch();
    LoadScene(scene);
    EXPECT_TRUE(Named("Keys")->IsActive());
}

TEST_F(Messages, AnInvokerRaisesItsStartParameterOnceToListenersOfTheSameScene) {
    // SetActive is given no args here, so its true has to come from the message. Sender also
    // stands before Ear in the scene, so the lamp lights only if Ear has subscribed before the
    // start parameter is raised.
    LoadScene(R"(
        - {name: Sender, components: [{EventInvokerBool: {message: OnPlayerLose, _invokeOnStart: true, _onStartParameter: true}}]}
        - {name: Ear, components: [{EventListenerBoolean: {message: OnPlayerLose, _listenerEvent: [{call: SceneObject.SetActive, target: Lamp}]}}]}
        - {name: Lamp, active: false}
    )");
    EXPECT_TRUE(Named("Lamp")->IsActive());
}

TEST_F(Messages, EachKindOfParameterTravelsFromItsInvokerToItsListener) {
    const struct {
        const char* Invoker;
        const char* Listener;
        const char* Parameter;
    } kinds[] = {
        {"Float", "Float", "_onStartParameter: 0.5"},
        {"FloatFloat", "WithParameterFloatFloat", "_onStartParameter0: 1, _onStartParameter1: 2"},
        {"Vector2", "Vector2", "_onStartParameter: [1, 2]"},
        {"Vector3", "Vector3", "_onStartParameter: [1, 2, 3]"},
        {"SceneObject", "SceneObject", "_onStartParameter: Lamp"},
        {"Transform", "Transform", "_onStartParameter: Lamp"},
        {"TransformArray", "TransformArray", "_onStartParameter: [., Lamp]"},
        {"Selectable", "Selectable", "_onStartParameter: Lamp"},
        {"Sprite", "Sprite", "_onStartParameter: 'icon:pause'"},
        {"VariableString", "VariableString", "_onStartParameter: {_value: Menu}"},
    };
    for (const auto& [invoker, listener, parameter] : kinds) {
        // Doubled braces are fmt's escape for single ones in the YAML. The arguments go in as
        // invoker, parameter, listener, which isn't the column order of the table. Lamp carries a
        // Button so that the Selectable row has something to refer to.
        LoadScene(fmt::format(R"(
            - components: [{{EventInvoker{}: {{message: OnRoundFinish, _invokeOnStart: true, {}}}}}]
            - components:
                - EventListener{}:
                    message: OnRoundFinish
                    _listenerEvent: [{{call: SceneObject.SetActive, target: Lamp, args: [true]}}]
            - {{name: Lamp, active: false, components: [Button]}}
        )",
                              invoker, parameter, listener));
        // SetActive has a fixed true here, so a lit lamp proves that the message arrived with a
        // matching signature, not which value it carried.
        EXPECT_TRUE(Named("Lamp")->IsActive()) << invoker;
    }
}

}  // namespace
