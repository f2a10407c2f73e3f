/*
 * Tests clips, mixers, animators and timelines by their effect on a small figure. Each test spawns
 * a figure with one player component, runs the engine for a stated time, and reads the transform
 * of its Arm or the notes that callbacks left. The expected numbers follow from the clips' keys
 * and the time that has run, so a change to the shared clips moves the results of several tests.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/content/Content.h"
#include "engine/math/Hash.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Wave moves Arm along x, from 0 to 2 in the first 0.2 seconds and back by the end of its second.
// The other clips each touch a single property, so a blend shows which of them took part.
class AnimationTest : public test::EngineTest {
protected:
    AnimationTest() {
        WriteContent("test/clips.yaml", R"(
            assets:
              Wave:
                type: AnimationClip
                Loop: true
                Channels: [{Target: Arm, Times: [0, 0.2, 1], Position: [[0, 0, 0], [2, 0, 0], [0, 0, 0]]}]
                Events: [{Time: 0, Name: a}, {Time: 0.5, Name: b}]
              Left: {type: AnimationClip, Channels: [{Target: Arm, Rotation: [[0, 40, 0]]}]}
              Right: {type: AnimationClip, Channels: [{Target: Arm, Rotation: [[0, 80, 0]]}]}
              Grow: {type: AnimationClip, Channels: [{Target: Arm, Scale: [1, 3]}]}
              Hide: {type: AnimationClip, Channels: [{Target: Arm, Active: [false]}]}
              Bow: {type: AnimationClip, Channels: [{Target: Body, Rotation: [[30, 0, 0]]}]}
        )");
    }

    // Puts the component on the root, with Body below it and Arm below Body, and returns the
    // component.
    template <class T>
    Ref<T> MakeFigure(const std::string& component) {
        return Spawn("{components: [" + component + "], children: [{name: Body, children: [{name: Arm}]}]}")->Find<T>();
    }
    static Ref<AnimationClip> Clip(const std::string& name) {
        return Content::Load<AnimationClip>("test/clips#" + name);
    }
    static Transform& Arm() { return Named("Arm")->GetTransform(); }

    std::string Notes;
};

TEST_F(AnimationTest, ALoopingClipRaisesItsEventsAndFadesIntoTheNext) {
    const auto player = MakeFigure<AnimationPlayer>("AnimationPlayer: {PlayOnStart: test/clips#Wave}");
    player->OnEvent.Add({player, [this](const std::string& name) { Notes += name; }});
    RunSeconds(1.6);
    // After 1.6 seconds the loop stands at 0.6, halfway from the key of 2 at 0.2 to the key of 0
    // at 1.
    EXPECT_NEAR(Arm().LocalPosition().x, 1, 1e-3f);
    EXPECT_EQ(Notes, "abab");

    player->Play(ClipTransition{Clip("Left"), 1});
    RunSeconds(0.5);
    // Halfway through the fade each clip has half the weight: 20 of Left's 40 degrees, and 0.5 of
    // Wave's x of 1.
    EXPECT_NEAR(Arm().LocalEulerAngles().y, 20, 0.1f);
    EXPECT_NEAR(Arm().LocalPosition().x, 0.5f, 1e-3f);
    RunSeconds(1);
    // Left has no position keys, so Arm returns to its rest position once Wave has faded out.
    EXPECT_EQ(Arm().LocalPosition(), Vector3::Zero);
    EXPECT_EQ(Notes, "abab");
}

// A rider who falls as he is cleared away starts a clip whose bones are first looked for in his last frame.
TEST_F(AnimationTest, AClipStartedOnAFigureThatIsBeingDestroyedFindsNoFault) {
    const auto player = MakeFigure<AnimationPlayer>("AnimationPlayer: {PlayOnStart: test/clips#Wave}");
    RunFrames();
    player->GetSceneObject().Destroy();
    // Bow moves Body, which Wave does not, so its target was not looked up before the figure was
    // destroyed.
    player->Play(ClipTransition{Clip("Bow")});
    RunFrames();
    EXPECT_FALSE(TookError("to animate below"));
}

TEST_F(AnimationTest, AMixerBlendsByItsParameter) {
    const auto player = MakeFigure<AnimationPlayer>("AnimationPlayer");
    player->Play(MixerTransition2D{{{Clip("Left"), {-1, 0}}, {Clip("Right"), {1, 0}}, {Clip("Wave"), {0, 4}}}});
    // Parameters outside the triangle of clips take the nearest point on it. {0.5, -1} falls on
    // the edge between Left and Right, three quarters of the way, so 40 / 4 + 80 * 3 / 4 = 70.
    // {-9, -3} ends at Left's corner, and Wave, which has no rotation, gives 0.
    const std::pair<Vector2, float> cases[] = {
        {{-1, 0}, 40}, {{1, 0}, 80}, {{0.5f, -1}, 70}, {{-9, -3}, 40}, {{0, 4}, 0}};
    for (const auto& [parameter, angle] : cases) {
        player->SetMixerParameter(parameter);
        RunFrames();
        EXPECT_NEAR(Arm().LocalEulerAngles().y, angle, 0.1f) << parameter.x << ", " << parameter.y;
    }
}

TEST_F(AnimationTest, AnAnimatorPlaysTheFirstStateThatHolds) {
    const auto animator = MakeFigure<Animator>(R"(Animator: {States: [
        {When: {Broken: true}, Play: test/clips#Hide}, {When: {On: true}, Play: test/clips#Grow}, {Play: test/clips#Left}]})");
    EXPECT_EQ(animator->LeadingClip(), Clip("Left"));
    animator->SetBool(HashText("On"), true);
    RunSeconds(0.5);
    // Sets the same parameter by name that was set by hash above. Grow goes on from where it was:
    // 1 + 2 * 0.52 = 2.04, after half a second and the 0.02 seconds that follow.
    animator->SetBool("On", true);
    RunFrames();
    EXPECT_NEAR(Arm().LocalScale().x, 2.04f, 1e-3f) << "the same state does not start again";

    for (const bool broken : {true, false}) {
        // On stays true throughout, so Hide wins by its place in the list. When it ends, Arm must
        // become active again although Grow has no Active keys.
        animator->SetBool("Broken", broken);
        RunSeconds(0.5);
        EXPECT_EQ(Named("Arm")->IsActive(), !broken);
    }
}

TEST_F(AnimationTest, KeysThatDoNotMatchTheirTimesAreAContentFault) {
    WriteContent("test/bad.yaml", "{type: AnimationClip, Channels: [{Times: [0, 1], Scale: [1, 2, 3]}]}");
    // A content fault gives no clip and a logged error, not an exception.
    EXPECT_FALSE(Content::Load<AnimationClip>("test/bad"));
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("3 keys for 2 Times")));
}

TEST_F(AnimationTest, ATimelineDrivesItsBoundTracksThroughPauseAndEnd) {
    WriteContent("test/intro.yaml", R"(
        type: Timeline
        Tracks:
          - {Name: Figure, Clips: [{Start: 1, Animation: test/clips#Grow}]}
          - {Name: Title, Clips: [{Start: 0.5, Duration: 0.5, Activate: true}]}
          - {Name: Unbound, Clips: [{Activate: true}]}
    )");
    const auto player = MakeFigure<TimelinePlayer>(
        "TimelinePlayer: {Timeline: test/intro, PlayOnCreate: true, Bindings: {Figure: Body}}");
    const auto title = SceneObject::Create("Title");
    // Binds by the track's position, where the content above binds by name. The third track stays
    // without an object and must do no harm.
    player->SetBinding(1, title);
    player->Played.Add({player, [this] { Notes += "played "; }});
    player->Paused.Add({player, [this] { Notes += "paused "; }});
    player->Stopped.Add({player, [this] { Notes += "stopped"; }});

    RunSeconds(0.2);
    EXPECT_FALSE(title->IsActive());
    RunSeconds(0.5);
    player->Pause();
    RunSeconds(5);
    EXPECT_TRUE(title->IsActive());
    player->Play();
    // The pause held the timeline at 0.7, so it is now at 1.5: Title's clip ended at 1, and Grow
    // is half done.
    RunSeconds(0.8);
    EXPECT_FALSE(title->IsActive());
    EXPECT_NEAR(Arm().LocalScale().x, 2, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(Arm().LocalScale().x, 3);
    // The timeline began to play at creation, before the listeners were added, so the first note
    // is the pause.
    EXPECT_EQ(Notes, "paused played stopped");
}

}  // namespace
}  // namespace engine
