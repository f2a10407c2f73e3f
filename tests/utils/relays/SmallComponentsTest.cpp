/*
 * Tries a set of small components that pass events on or change global settings such as the render
 * scale, the physics step and the lighting. Each test sets up a scene in YAML, lets simulated
 * frames pass and reads the result from the engine's current settings or from the components
 * touched. Frame lengths are chosen on purpose, because the resolution control reacts to them. The
 * last test lists values that must be refused.
 */
#include "engine/input/Input.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "utils/relays/BehaviourEventCallbacks.h"
#include "utils/relays/EventSequance.h"
#include "utils/relays/PlayableDirectionEvents.h"
#include "utils/settings/DynamicResolutionController.h"
#include "utils/settings/GameplayShowcaser.h"
#include "utils/settings/IDebugModeSource.h"

namespace {

using namespace engine;
using namespace helpful;

using SmallComponents = test::EngineTest;

TEST_F(SmallComponents, TheResolutionFollowsTheFrameRateAfterTheDelay) {
    // A reference, not a copy, so each later check reads the scale as it is at that moment.
    const float& scale = RenderSettings::Current().RenderScale;
    const auto controller = Make<DynamicResolutionController>();
    // Frames of 0.04 s mean 25 a second. Nine of them, 0.36 s, are still within the delay, and the
    // scale must not have moved yet.
    RunFrames(9, 0.04);
    EXPECT_EQ(scale, 1);
    RunFrames(2, 0.04);
    EXPECT_NEAR(scale, 0.84, 1e-4);
    RunFrames(20, 0.04);
    // The slow frames drive the scale down to 0.5, where it stops. At 45 frames a second it stays
    // there; only the 60 of the next step let it climb again.
    RunFrames(20, 1 / 45.0);
    EXPECT_EQ(scale, 0.5f);
    RunFrames(30, 1 / 60.0);
    EXPECT_NEAR(scale, 0.75, 1e-4);

    // The scale is global and would outlast the controller, which must therefore put it back when
    // it goes.
    controller->Destroy();
    RunFrames();
    EXPECT_EQ(scale, 1);
}

TEST_F(SmallComponents, TimelineEventsComeOncePerPlay) {
    const auto relay = Spawn(R"(
        components:
          - TimelinePlayer: {Timeline: {MinDuration: 1}, PlayOnCreate: true}
          - PlayableDirectionEvents: {_playableDirector: ., _timelineEvents: [{Time: 0.2}, {Time: 1}]}
    )")
                           ->Find<PlayableDirectionEvents>();
    std::string heard;
    relay->_timelineEvents[0].Event.Add({relay, [&] { heard += "early "; }});
    relay->_timelineEvents[1].Event.Add({relay, [&] { heard += "last "; }});
    relay->OnPlayableStopped.Add({relay, [&] { heard += "stop "; }});

    RunSeconds(0.5);
    // The pause falls between the two events. Playing on from 0.5 s must not repeat the early one,
    // while playing again after the end starts from zero and brings it back.
    relay->_playableDirector->Pause();
    RunSeconds(1);
    relay->_playableDirector->Play();
    RunSeconds(1);
    relay->_playableDirector->Play();
    RunSeconds(0.5);
    EXPECT_EQ(heard, "early last stop early ");
}

TEST_F(SmallComponents, RelaysChainInData) {
    // The delay ends by raising Hit, which switches Late on, and only then can Late's own callback
    // set the physics step. The names differ by case: if hit matched as well, its event would
    // switch Late off again before it could act.
    LoadScene(R"(
        - components:
            - EventSequance: {Delay: 0.5, Event: [{call: AnimationEventListener.InvokeAnimationEvent, args: [Hit]}]}
            - AnimationEventListener:
                _animationEvents:
                  - {_name: Hit, _event: [{call: SceneObject.SetActive, target: Late, args: [true]}]}
                  - {_name: hit, _event: [{call: SceneObject.SetActive, target: Late, args: [false]}]}
          children:
            - name: Late
              active: false
              components:
                - FixedTimeStepSetter: {_setOnAwake: false}
                - BehaviourEventCallbacks: {_onLateUpdate: [{call: FixedTimeStepSetter.SetFixedTimeStep, args: [0.01]}]}
    )");
    // At 0.4 s the delay of 0.5 has not run out, so the step is still the default 0.02.
    RunSeconds(0.4);
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);
    RunSeconds(0.2);
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);
}

// Being a component as well, it can be put into the scene, where code that looks for the interface
// can find it.
class DebugOn : public Component, public IDebugModeSource {
    bool DebugMode() const override { return true; }
};

TEST_F(SmallComponents, TheShowcaserActsOnlyInDebugMode) {
    const char* yaml =
        "components: [Canvas, {GameplayShowcaser: {_uiCanvases: [.], _uiDeactivatedOnStart: true, _uiSwitchInputInfo: "
        "ChangeView}}]";
    // Spawned before there is any debug source, so its showcaser must stay idle. The one spawned
    // after the source exists must hide its canvas on start.
    const auto ordinary = Spawn(yaml)->Find<Canvas>();
    Make<DebugOn>();
    const auto showcased = Spawn(yaml)->Find<Canvas>();
    EXPECT_FALSE(showcased->IsEnabled());

    // The key has to bring the hidden canvas back. Had the other showcaser listened too, its
    // visible canvas could have been switched off, hence the second check.
    Service<Input>().Feed().SetKey(*KeyFromName("C"), true);
    RunFrames(2);
    EXPECT_TRUE(showcased->IsEnabled());
    EXPECT_TRUE(ordinary->IsEnabled());
}

TEST_F(SmallComponents, LightingChangesTheSharedMaterialAndATextureOnlyItsOwn) {
    WriteContent("paint.yaml", "type: Material");
    // All three objects share one material. The setter lists only Wall, yet Floor must turn red
    // too, because the shared material itself is changed. The texture goes to a copy belonging to
    // Sign and must not show up on Floor. The empty entry before Wall must be skipped without
    // ending the list.
    LoadScene(R"(
        - name: Sign
          components:
            - MeshRenderer: {Mesh: "primitives#quad", Materials: [paint]}
            - MeshTextureSetter: {_setOnStart: true, _meshRenderer: ., _texture: textures/coin}
        - {name: Wall, components: [{MeshRenderer: {Mesh: "primitives#cube", Materials: [paint]}}]}
        - {name: Floor, components: [{MeshRenderer: {Mesh: "primitives#cube", Materials: [paint]}}]}
        - components:
            - Environment
            - GameLightingSetter: {SetOnStart: true, FogColor: "#0000ff", MaterialsColor: "#ff0000", Renderers: [~, Wall]}
    )");
    EXPECT_EQ(Environment::Current().FogColor, Color::Blue);
    EXPECT_EQ(On<Renderer>("Floor")->SharedMaterial()->MainColor, Color::Red);
    EXPECT_TRUE(On<Renderer>("Sign")->OwnMaterial()->MainTexture);
    EXPECT_FALSE(On<Renderer>("Floor")->SharedMaterial()->MainTexture);
}

TEST_F(SmallComponents, ASettingThatCannotWorkIsRefusedWithItsLine) {
    // In a range or a colour a single bad entry is enough, and the message gives that entry: -5
    // from [-5, 1], and 40 from the blue of the fog.
    const Refusal cases[] = {
        // A step of ten seconds would let bodies pass through each other.
        {"components: [FixedTimeStepSetter: {_fixedTimeStep: 10}]", "_fixedTimeStep: 10 is not within 0.0001 to 0.1"},
        {"components: [DynamicResolutionController: {_minRenderScale: 0}]",
         "_minRenderScale: 0 is not within 0.1 to 2"},
        {"components: [EventSequance: {RandomDelay: true, RandomDelayRange: [-5, 1]}]",
         "RandomDelayRange: -5 is not within 0 to 86400"},
        {"components: [GameLightingSetter: {FogColor: [0, 0, 40, 1]}]", "FogColor: 40 is not within 0 to 1"},
    };
    ExpectRefused(cases);
}

}  // namespace
