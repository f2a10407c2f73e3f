/*
 * Checks how tween presets written as content text drive their targets, call back, cut each other
 * off and get refused. Tests that run tweens build them through MakeTweener, start them by index,
 * let time pass, and then read the children A and B or the marks that Note left in Notes. Each
 * mark is one character appended per call, so comparing the whole string checks which callbacks
 * ran, how often and in what order. The last three tests work on content alone, pairing bad text
 * with a piece of the message that must refuse it.
 */
#include "utils/tweening/Tweener.h"

#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;

class TweenerTest : public test::EngineTest {
protected:
    /// A tweener over two children, A and B, that both have the given components.
    Ref<Tweener> MakeTweener(const std::string& presets, const std::string& components = "") {
        // fmt::format reads this text, so the YAML's own braces are doubled, while {0} and {1} are
        // filled in. {1} stands twice, which gives both children equal components; they differ
        // only in name and in x, 1 and 2.
        const std::string yaml = fmt::format(R"(
            components: [Tweener: {{_tweenInfos: [{0}]}}]
            children:
              - {{name: A, position: [1, 0, 0], components: [{1}]}}
              - {{name: B, position: [2, 0, 0], components: [{1}]}}
        )",
                                             presets, components);
        return Spawn(yaml)->Find<Tweener>();
    }

    Callback<> Note(char mark) {
        return {Owner::Application(), [this, mark] { Notes += mark; }};
    }
    static Transform& Pose(std::string_view name) { return Named(name)->GetTransform(); }

    std::string Notes;
};

TEST_F(TweenerTest, EachKindDrivesEveryTargetFromItsStartValue) {
    const auto tweener = MakeTweener(R"(
        {move: [A, B], from: [0, 2, 0], to: [0, 4, 0], time: 1, ease: Linear},
        {rotate: [A, B], by: [0, 270, 0], time: 1, ease: Linear},
        {to: 3, scale: [A, B], time: 1, ease: Linear},
        {slide: [A, B], from: [100, 0], to: [0, 0], time: 1, ease: Linear},
        {fade: [A, B], from: 0, to: 0.8, time: 1, ease: Linear},
        {tint: [A, B], to: "#ff0000", time: 1, ease: Linear})",
                                     "RectTransform, CanvasGroup, Image");
    // With the parent raised to 50, a move that worked in world space would end up near y 3
    // instead of 53.
    tweener->GetTransform().SetPosition({0, 50, 0});
    // The bound must match the number of presets above. All six run together on the same two
    // children, so none of these kinds may cut off another.
    for (int index = 0; index < 6; ++index) tweener->StartTween(index);
    EXPECT_EQ(On<CanvasGroup>("A")->Alpha(), 0) << "the start value shows at once";

    // Halfway through linear tweens of 1 s each value is the mean of its ends: y is 50 + (2 + 4) /
    // 2 = 53, the scale (1 + 3) / 2 = 2, the alpha 0.8 / 2 = 0.4. The turn by 270 degrees must
    // read 135, since the short way round would give -45.
    RunSeconds(0.5);
    for (const char* name : {"A", "B"}) {
        EXPECT_NEAR(Pose(name).Position().y, 53, 1e-3f);
        EXPECT_NEAR(Pose(name).EulerAngles().y, 135, 0.1f);
        EXPECT_NEAR(Pose(name).LocalScale().z, 2, 1e-3f);
        EXPECT_NEAR(On<RectTransform>(name)->AnchoredPosition().x, 50, 1e-2f);
        EXPECT_NEAR(On<CanvasGroup>(name)->Alpha(), 0.4f, 1e-3f);
        EXPECT_NEAR(On<Image>(name)->Color().g, 0.5f, 1e-3f);
    }
}

TEST_F(TweenerTest, EachRigidBodyIsDriven) {
    const auto tweener = MakeTweener(R"(
        {move: [A, B], _isRigidbody: true, from: [0, -3, 0], to: [0, 5, 0], time: 0.2, _updateType: Fixed},
        {rotate: [A, B], _isRigidbody: true, to: [0, 90, 0], time: 0.2, _updateType: Fixed})",
                                     "RigidBody: {IsKinematic: true}");
    tweener->StartTween(0);
    tweener->StartTween(1);
    // No frame has run yet, so the start call itself places the body, and at the x of 0 that the
    // preset gives. At the end each body is back at its own x, 1 for A and 2 for B, with only y
    // changed to 5.
    EXPECT_EQ(On<RigidBody>("A")->Position(), Vector3(0, -3, 0));
    // Longer than the 0.2 s of the tweens, so that the fixed steps have surely reached the end.
    RunSeconds(0.5);
    EXPECT_LT(Distance(On<RigidBody>("A")->Position(), {1, 5, 0}), 1e-3f);
    EXPECT_LT(Distance(On<RigidBody>("B")->Position(), {2, 5, 0}), 1e-3f);
    EXPECT_NEAR(On<RigidBody>("A")->Rotation().Euler().y, 90, 0.1f);
}

TEST_F(TweenerTest, RenderersFoundAtTheStartFadeTheirOwnMaterial) {
    WriteContent("test/paint.yaml", "{type: Material, Color: '#ff0000'}");
    const auto tweener =
        MakeTweener("{_tweenType: Fade, _fadeObjectType: Renderer, _findSelectedComponentsInChildren: true}",
                    "MeshRenderer: {Materials: [test/paint]}");
    const Ref<Material> shared = On<MeshRenderer>("A")->SharedMaterial();
    // The copy joins after the tweener was spawned and is then switched off. It can fade only if
    // StartTween itself looks up the renderers and counts inactive objects too.
    const auto late = Instantiate(On<MeshRenderer>("A"), &tweener->GetTransform());
    late->GetSceneObject().SetActive(false);
    tweener->StartTween(0);
    RunFrames();
    // Only the alpha drops to 0, and on the renderer's own material. The shared one must stay
    // opaque, or everything else painted with it would fade as well.
    EXPECT_EQ(late->OwnMaterial()->MainColor, Color(1, 0, 0, 0));
    EXPECT_EQ(shared->MainColor, Color::Red);
}

TEST_F(TweenerTest, TheStartValueIsCapturedOnceFromTheLastTargetVisited) {
    const auto tweener = MakeTweener(R"(
        {move: [A, B], from: initial, _transformTargetType: Transform, _targetTransformVector: ., time: 1},
        {move: [A, ~, B], from: initial, time: 1})");
    // B is moved after the spawn but before the start. A still gets B's old place, (2, 0, 0), so
    // the value was captured by the time MakeTweener returned.
    Pose("B").SetLocalPosition({9, 9, 9});
    tweener->StartTween(0);
    EXPECT_EQ(Pose("A").LocalPosition(), Vector3(2, 0, 0));
    // The empty entry between A and B ends the search for the start value at A, whose (1, 0, 0) is
    // then given to B as well. B is driven all the same.
    tweener->StartTween(1);
    EXPECT_EQ(Pose("B").LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenerTest, CallbacksJoinARunningPresetAndAreCalledOnce) {
    // With the clock's scale at 0, only a preset marked unscaled can advance.
    Time::SetScale(0);
    const auto tweener = MakeTweener("{delay: 0.2, loops: 2, unscaled: true}");
    tweener->_tweenInfos[0].OnStart().Add(Note('s'));
    tweener->_tweenInfos[0].OnComplete().Add(Note('c'));
    tweener->StartTween(0, Note('1'));
    // The preset is already running, so this callback joins it instead of restarting it. When
    // called it starts the preset anew; were it kept for that second run, it would start a third.
    tweener->StartTween(0, {tweener, [&] { tweener->StartTween(0, Note('2')); }});
    // Index 7 is beyond the single preset: nothing starts, and the mark x must never show.
    tweener->StartTween(7, Note('x'));

    // Two loops of 0.2 s end at 0.4 s, so nothing is complete at 0.3 s. At 0.5 s the second run is
    // only 0.1 s old and has its s already, which shows that OnStart does not wait for the delay.
    RunSeconds(0.3);
    EXPECT_EQ(Notes, "s") << "every loop repeats the delay";
    RunSeconds(0.2);
    EXPECT_EQ(Notes, "sc1s");
    EXPECT_TRUE(tweener->IsRunning(0));
    RunSeconds(1);
    EXPECT_EQ(Notes, "sc1sc2");
}

TEST_F(TweenerTest, AStartCutsOffPresetsOfTheSameIdentity) {
    const auto tweener = MakeTweener(R"(
        {scale: A, time: 1, _objectAndTweenTypeBasedId: true}, {scale: A, time: 1, _objectAndTweenTypeBasedId: true},
        {move: A, time: 1, _objectAndTweenTypeBasedId: true}, {delay: 1, id: panel})");
    const auto other =
        Spawn("components: [Tweener: {_tweenInfos: [{delay: 1, id: panel}], play: [0]}]")->Find<Tweener>();
    EXPECT_TRUE(other->IsRunning(0));
    // Preset 1 shares target and kind with preset 0 and cuts it off, while preset 2 moves instead
    // of scaling and runs beside it. Preset 3 has the id of the other tweener's preset and stops
    // that one across objects. A preset cut off this way loses its callback, so 0 is missing from
    // the marks.
    for (int index = 0; index < 4; ++index) tweener->StartTween(index, Note(static_cast<char>('0' + index)));
    EXPECT_FALSE(other->IsRunning(0));

    // A preset carries its id as a number, and stopping by the id's text reaches it too, without its completion.
    tweener->StopById("panel");
    EXPECT_FALSE(tweener->IsRunning(3));
    RunSeconds(2);
    EXPECT_EQ(Notes, "12");
}

TEST_F(TweenerTest, StoppingCompletesOnlyOnRequestAndDisablingNever) {
    const auto tweener = MakeTweener("{scale: A, to: 5, time: 1}, {scale: B, to: 5, time: 1, yoyo: -1}, {delay: 1}");
    tweener->StartTween(0, Note('a'));
    tweener->StartTween(1, Note('x'));
    // Completing on request puts A at its end value of 5 and calls back. The preset that yoyos -1
    // times is stopped without its callback even so.
    tweener->StopAllTweens(true);
    EXPECT_EQ(Pose("A").LocalScale().x, 5);
    EXPECT_FALSE(tweener->IsRunning(1));

    tweener->StartTween(2, Note('x'));
    tweener->StopTween(2);
    // Started again without a callback: had the stop left the earlier one pending, this run would
    // carry it. Disabling then ends the run before its 1 s is up.
    tweener->StartTween(2);
    tweener->SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(Notes, "a");
}

TEST_F(TweenerTest, NumbersWrittenInShortAreHeldToTheRangesOfTheirFields) {
    // The messages name the short key as written. 1e30 is finite and refused too, so the range is
    // narrower than what a float can hold.
    const Refusal cases[] = {
        {"components: [Tweener: {_tweenInfos: [{scale: ., to: .inf, time: 1}]}]", "to: inf is not within"},
        {"components: [Tweener: {_tweenInfos: [{move: ., from: [0, 1e30], time: 1}]}]", "from: 1e+30 is not within"},
        {"components: [Tweener: {_tweenInfos: [{scale: ., to: 2, time: -1}]}]", "time: -1 is not within 0 to 86400"},
        {"components: [Tweener: {_tweenInfos: [{scale: ., to: 2, time: 1, delay: .inf}]}]", "delay: inf is not within"},
    };
    ExpectRefused(cases);
}

TEST_F(TweenerTest, AWiredCallForATweenIdThatNoPresetCarriesIsRefusedAtItsLine) {
    // In each case the call is listed ahead of the Tweener it names, so it can only be judged once
    // the whole object is known. The message lists the ids if there are some and says so if there
    // are none.
    const Refusal cases[] = {
        {"components: [BehaviourEventCallbacks: {_onEnable: [{call: Tweener.StopById, args: [panle]}]}, Tweener: "
         "{_tweenInfos: [{delay: 1, id: panel}, {delay: 1, id: door}]}]",
         "StopById, argument 1: 'panle' is none of the ids of its tweens, which are 'panel', 'door' (Tweener on"},
        {"components: [BehaviourEventCallbacks: {_onEnable: [{call: Tweener.StopByIdWithComplete, args: [panel]}]}, "
         "Tweener: {_tweenInfos: [{delay: 1}]}]",
         "StopByIdWithComplete, argument 1: 'panel' names one of the ids of its tweens, and there are none"},
        // An id made of the target and the kind of tween is no text that content could give.
        {"components: [BehaviourEventCallbacks: {_onEnable: [{call: Tweener.StopById, args: [A]}]}, Tweener: "
         "{_tweenInfos: [{scale: ., time: 1, id: A, _objectAndTweenTypeBasedId: true}]}]",
         "'A' names one of the ids of its tweens, and there are none"},
    };
    ExpectRefused(cases);
}

TEST_F(TweenerTest, AWiredCallIsCheckedAgainstTheTweensThatACopyOfItsTemplateEndsWith) {
    WriteContent("panel.yaml", R"(
        name: Panel
        parameters: {tweens: :Tweener._tweenInfos}
        components:
          - Tweener: {_tweenInfos: [{delay: 1}, {delay: 1}, {delay: 1, id: shut}]}
          - BehaviourEventCallbacks: {_onEnable: [{call: Tweener.StartTween, args: [2]}, {call: Tweener.StopById, args: [shut]}]}
    )");
    WriteContent("dialog.yaml", "template: panel");
    WriteContent("wider.yaml",
                 "template: panel\nwith: {tweens: [{delay: 1}, {delay: 1}, {delay: 1, id: shut}, {delay: 2}]}");
    // The index 2 and the id shut exist in both copies: dialog keeps the three tweens, and wider
    // puts four in their place.
    EXPECT_TRUE(Content::Load<SceneObject>("dialog"));
    EXPECT_TRUE(Content::Load<SceneObject>("wider"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre());

    // Each is refused at the line that copies the template, naming the call's own.
    const Refusal cases[] = {
        {"template: panel\nwith: {tweens: [{delay: 1}]}",
         "StartTween, argument 1: 2 is not within 0 to 0, the 1 tweens (Tweener on 'Bad') (panel.yaml:6)"},
        {"template: panel\ncomponents: [Tweener: {_tweenInfos: [{delay: 1}, {delay: 1}, {delay: 1, id: open}]}]",
         "StopById, argument 1: 'shut' is none of the ids of its tweens, which are 'open' (Tweener on 'Bad') "
         "(panel.yaml:6)"},
        {"template: dialog\noverrides: {.: {components: [Tweener: {_tweenInfos: []}]}}",
         "StartTween, argument 1: 2 picks one of the tweens, and there are none (Tweener on 'Bad') (panel.yaml:6)"},
        {"children: [{template: dialog, components: [Tweener: {_tweenInfos+: [{delay: 1}]}]}, {template: panel, with: "
         "{tweens: [{delay: 1, id: shut}]}}]",
         "StartTween, argument 1: 2 is not within 0 to 0, the 1 tweens (Tweener on 'Panel') (panel.yaml:6)"},
    };
    ExpectRefused(cases);
}

}  // namespace
