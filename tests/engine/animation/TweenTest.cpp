/*
 * Tests easing curves, tweens and sequences, and the feedback and time scale built for game
 * effects. The tween tests drive one float and let callbacks append letters to a string, so a
 * single comparison shows what ran and in which order. The feedback tests look at the time scale
 * and at spawned objects instead. Time passes only when a test runs frames or seconds, which makes
 * values in the middle of a tween exact enough to compare.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tweens.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/TimeScaleManager.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/LoadBudget.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Ease, CurvesHaveTheirKnownValuesAndNoJumps) {
    // An unset ease behaves as a quadratic ease out: 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Unset, 0.4375f},    {Ease::Linear, 0.25f},       {Ease::InSine, 0.0761f},   {Ease::InOutQuad, 0.125f},
        {Ease::OutCubic, 0.5781f}, {Ease::InOutQuart, 0.0313f}, {Ease::OutQuint, 0.7627f}, {Ease::OutExpo, 0.8232f},
        {Ease::InCirc, 0.0318f},   {Ease::OutElastic, 0.9116f}, {Ease::InBack, -0.0641f},  {Ease::OutBounce, 0.4727f},
        {Ease::InFlash, 0.5625f},
    };
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3f) << EnumName(ease);

    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring thousandths may differ by 0.05 at most, which catches a branch of a curve
        // that does not meet the next one.
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000), Evaluate(ease, (step + 1) / 1000), 0.05f) << EnumName(ease);
    }
}

class TweenTest : public test::EngineTest {
protected:
    // Linear, so the expected value at a given time can be worked out in the head.
    Tween Drive(float to, float seconds) {
        return Tweens::To(
                   Life, [this] { return Value; }, [this](float value) { Value = value; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(char mark) {
        return [this, mark] { Notes += mark; };
    }

    Lifeline Life;
    float Value = 0;
    std::string Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Drive(0.3f, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
    RunSeconds(0.4);
    EXPECT_EQ(Notes, "");
    // Changed during the delay, to show that the start is read when the delay ends. Halfway from
    // 10.3 to 0.3 is 5.3.
    Value = 10.3f;
    RunSeconds(0.6);
    EXPECT_NEAR(Value, 5.3f, 1e-4f);
    RunSeconds(0.5);
    // Compared exactly: the end value is written as given and not as the sum of steps.
    EXPECT_EQ(Value, 0.3f);
    EXPECT_EQ(Notes, "sck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsOfEachKindAloneAndInASequence) {
    // At 1.2 seconds the second loop is a fifth done. Restart begins at 0 again and has 2, Yoyo
    // comes back from 10 and has 8, Incremental goes on from 10 and has 12.
    const struct {
        LoopType Type;
        float InSecondLoop, AtEnd;
    } cases[] = {{LoopType::Restart, 2, 10}, {LoopType::Yoyo, 8, 0}, {LoopType::Incremental, 12, 20}};

    for (const auto& expected : cases) {
        for (const bool wrapped : {false, true}) {
            Value = 0;
            // The loops are set on the outer tween, so a sequence has to repeat its child in the
            // same way as a lone tween repeats itself.
            const Tween tween = wrapped ? Tweens::MakeSequence(Life).Append(Drive(10, 1)) : Drive(10, 1);
            tween.SetLoops(2, expected.Type);
            RunSeconds(1.2);
            EXPECT_NEAR(Value, expected.InSecondLoop, 1e-3f) << EnumName(expected.Type) << wrapped;
            RunSeconds(1);
            EXPECT_EQ(Value, expected.AtEnd) << EnumName(expected.Type) << wrapped;
        }
    }
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    Value = 5;
    // The speed makes 10 units a second, so the 20 units take 2 seconds and the value passes 5 +
    // 10 = 15 after one.
    Drive(20, 10).SetRelative().SetSpeedBased();
    const auto wheel = Ref(&SceneObject::Create("Wheel")->GetTransform());
    const auto needle = Ref(&SceneObject::Create("Needle")->GetTransform());
    // A relative turn of 360 goes all the way round. The needle's absolute 340 takes the short
    // way, 20 degrees back in 2 seconds, and so stands at 350 after one.
    Tweens::LocalRotate(Life, wheel, {0, 360, 0}, 4).SetRelative().SetEase(Ease::Linear);
    Tweens::Rotate(Life, needle, {0, 340, 0}, 2).SetEase(Ease::Linear);
    RunSeconds(1);
    EXPECT_NEAR(Value, 15, 1e-3f);
    EXPECT_NEAR(wheel->EulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(needle->EulerAngles().y, 350, 0.01f);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInEveryLoop) {
    // One loop lasts a second: a at 0.2, b at 0.3 inside the joined drive, c at 0.4, a gap until
    // 0.6, and the drive back until d at 1. The interval prepended last shifts all that was added
    // before it.
    Tweens::MakeSequence(Life)
        .AppendCallback(Note('a'))
        .Append(Drive(10, 0.2f).OnComplete(Note('c')))
        .Join(Tweens::DelayedCall(Life, 0.1f, Note('b')))
        .AppendInterval(0.2f)
        .Append(Drive(0, 0.4f))
        .AppendCallback(Note('d'))
        .PrependInterval(0.2f)
        .SetLoops(2)
        .OnComplete(Note('!'));
    RunSeconds(0.1);
    EXPECT_EQ(Notes, "");
    RunSeconds(0.7);
    EXPECT_NEAR(Value, 5, 1e-3f);
    RunSeconds(0.5);
    // At 1.3 seconds the second loop is halfway up its first drive, which must start from 0 again.
    EXPECT_NEAR(Value, 5, 1e-3f);
    RunSeconds(0.7);
    EXPECT_EQ(Notes, "abcdabcd!");
}

TEST_F(TweenTest, EmptyAndZeroLengthTweensCompleteAtTheNextUpdateEvenInFrozenTime) {
    Time::SetScale(0);
    Tweens::MakeSequence(Life).OnComplete(Note('a'));
    Drive(3, 0).OnComplete(Note('b'));
    // Nothing completes inside the call that makes the tween, so callbacks added afterwards are
    // not missed.
    EXPECT_EQ(Notes, "");
    RunFrames();
    EXPECT_EQ(Notes, "ab");
    EXPECT_EQ(Value, 3);
}

TEST_F(TweenTest, EachFollowsItsOwnClock) {
    // In the first second only the unscaled tween can run. The fixed one waits twice as long as
    // the scaled one, which settles the order of s and f.
    Time::SetScale(0);
    Tweens::DelayedCall(Life, 0.1f, Note('s'));
    Tweens::DelayedCall(Life, 0.1f, Note('u')).SetUnscaled().SetUpdate(TweenUpdate::Late);
    Tweens::DelayedCall(Life, 0.2f, [this] {
        Notes += Time::InPhysicsStep() ? 'f' : '?';
    }).SetUpdate(TweenUpdate::Fixed);
    Tweens::DelayedCall(Life, 0.1f, Note('m')).SetUpdate(TweenUpdate::Manual);
    const Tween paused = Tweens::DelayedCall(Life, 0.1f, Note('p'));
    paused.Pause();
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(1);
    // Neither running clock moves the manual tween; it needs this call.
    Tweens::AdvanceManual(1, 1);
    paused.Play();
    RunSeconds(1);
    EXPECT_EQ(Notes, "usfmp");
}

TEST_F(TweenTest, KillingByIdCompletesOnlyOnRequestAndOnlyWhatHasAnEnd) {
    // The number 7 and the text "7" are different ids. A plain kill runs OnKill but not
    // OnComplete.
    Drive(1, 1).SetId(7).OnComplete(Note('x')).OnKill(Note('a'));
    Drive(2, 1).SetId("7").SetDelay(5).OnComplete(Note('b'));
    Drive(3, 1).SetId("7").SetLoops(-1).OnComplete(Note('x'));
    Tweens::Kill(7);
    EXPECT_FALSE(Tweens::IsTweening(7));
    EXPECT_TRUE(Tweens::IsTweening("7"));
    // Completing skips the delay of the second tween and sets its value of 2. The endless one has
    // no end to jump to, so it just stops.
    Tweens::Kill("7", true);
    RunSeconds(2);
    EXPECT_EQ(Notes, "ab");
    EXPECT_EQ(Value, 2);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTargetAndAloneAfterAnException) {
    const auto owner = SceneObject::Create("Owner");
    Tweens::DelayedCall(owner, 0.1f, Note('x')).OnKill(Note('x'));
    Tweens::Scale(Life, &owner->GetTransform(), {}, 0.1f).OnComplete(Note('x'));
    // The tween that throws is ended after its first update, which is why a single error is
    // expected below.
    Drive(1, 0.1f).OnUpdate([] { throw std::runtime_error("broken"); }).OnComplete(Note('x'));
    // The sequence belongs to Life, not to the owner, and must still complete when its child has
    // lost its target.
    Tweens::MakeSequence(Life).Append(Tweens::Move(Life, &owner->GetTransform(), {}, 0.1f)).OnComplete(Note('a'));
    owner->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Notes, "a");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

using FeedbackTest = test::EngineTest;

TEST_F(FeedbackTest, TimedRequestsFallBackToExactlyWhatRuledBefore) {
    TimeScaleManager& time = Service<TimeScaleManager>();
    time.Set(0.7f);
    time.SetFor(0.1f, 2, 10);
    RunFrames();
    // One frame of 0.02 seconds at speed 10 goes a fifth of the way from 0.7 to 0.1.
    EXPECT_NEAR(Time::Scale(), 0.58f, 1e-4f);
    // Without a speed the change is immediate. The requests must be timed by the unscaled clock,
    // or a scale of 0 would never run out.
    time.SetFor(0, 1);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(1.1);
    EXPECT_EQ(Time::Scale(), 0.1f);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0.7f);
}

TEST_F(FeedbackTest, AnEndlessRequestOutlastsEarlierOnesUntilTheReset) {
    TimeScaleManager& time = Service<TimeScaleManager>();
    time.SetNormalPhysicsStep(0.01f);
    time.SetFor(0.1f, 0.5f, 5);
    time.Set(0);
    // Long enough for the timed request to expire, which must not bring the scale back while the
    // later endless one holds.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    time.Reset();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);
}

TEST_F(FeedbackTest, APlayerSpawnsAtThePositionAndLeavesWhatItPunchedAtRest) {
    WriteContent("test/burst.yaml", "name: Burst");
    const auto player = Spawn(R"(
        components:
          - FeedbackPlayer: {Feedbacks: [{Punch: ., Shake: .}, {Delay: 0.2, Spawn: test/burst, Lifetime: 1}]}
    )")
                            ->Find<FeedbackPlayer>();
    player->PlayFeedbacks({9, 9, 9}, 1);
    RunSeconds(0.06);
    EXPECT_GT(player->GetTransform().LocalScale().x, 1.1f);
    // Stops before the delay of 0.2 is over, so no Burst may appear at {9, 9, 9}.
    player->StopFeedbacks();

    player->PlayFeedbacks({1, 2, 3}, 1);
    RunSeconds(0.06);
    // Played again in the middle of the punch: a player that took the punched scale for its rest
    // would not come back to exactly one.
    player->PlayFeedbacks({1, 2, 3}, 2);
    RunSeconds(0.5);
    EXPECT_EQ(Named("Burst")->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3::One);
    EXPECT_EQ(player->GetTransform().LocalPosition(), Vector3::Zero);
    RunSeconds(1);
    EXPECT_FALSE(SceneObject::FindByName("Burst"));
}

// A copy lives as long as its content says, which may be a day; played again and again, the oldest give way.
TEST_F(TweenTest, FeedbackKeepsAtMostItsNumberOfCopiesOfATemplateInTheWorld) {
    WriteContent("test/mark.yaml", "components: [TrailRenderer]");
    const auto player = Spawn("components: [FeedbackPlayer: {Feedbacks: [{Spawn: test/mark, Lifetime: 86400}]}]")
                            ->Find<FeedbackPlayer>();
    // One copy is placed at each whole x, so the position tells which play it came from, and the
    // last one must still be there.
    for (int play = 0; play < 3 * LoadBudget::MostFeedbackCopies; ++play) {
        player->PlayFeedbacks({static_cast<float>(play), 0, 0}, 1);
        RunFrames();
    }
    const auto marks = FindAllInScene<TrailRenderer>();
    ASSERT_EQ(std::ssize(marks), LoadBudget::MostFeedbackCopies);
    EXPECT_EQ(marks.back()->GetTransform().Position().x, 3 * LoadBudget::MostFeedbackCopies - 1);
}

}  // namespace
}  // namespace engine
