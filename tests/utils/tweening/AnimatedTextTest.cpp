/*
 * Checks the number formatting and the two text animations built on numbers: a label that counts
 * toward a value and labels that jump up and fade. Counters are built around a label that already
 * shows a number, and start and end callbacks append letters to one string, so their order can be
 * compared. Frames are then run for a given time and the text, pitch or colour is held against the
 * value due at that moment.
 */
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "support/EngineTest.h"
#include "support/TestSound.h"
#include "utils/audio/SoundManagerCustom.h"
#include "utils/tweening/JumpText.h"
#include "utils/tweening/NumberFormat.h"
#include "utils/tweening/TextCountTweener.h"

namespace {

using namespace engine;
using namespace helpful;

TEST(NumberFormat, WritesAndReadsNumbers) {
    // Halves round away from zero: -999.5 gives -1,000 and 1250.25 gives 1250.3. A result that
    // rounds to zero loses its minus sign. A plain "n" means two decimals, "p" multiplies by 100,
    // and "#" drops a digit that is not needed, along with a point that nothing follows.
    const std::tuple<float, const char*, const char*> cases[] = {
        {1234567, "n0", "1,234,567"}, {-999.5f, "N0", "-1,000"}, {-0.2f, "n0", "0"},      {1250, "n", "1,250.00"},
        {1250.25f, "f1", "1250.3"},   {0.256f, "p0", "26%"},     {2.5f, "", "2.5"},       {7, "000", "007"},
        {1.5f, "x0.0#", "x1.5"},      {2, "0.##", "2"},          {0.05f, "0.00", "0.05"}, {1500, "#,##0 m", "1,500 m"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text);

    // Group commas and a leading space are accepted. Anything left over after the number refuses
    // the whole text, and so does "nan".
    EXPECT_EQ(ParseNumber(" -1,250.5"), -1250.5f);
    for (const char* text : {"", "12 m", "nan"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

class AnimatedTextTest : public test::EngineTest {
protected:
    // The fields are placed inside the single preset, after a duration of one second; an empty
    // string leaves the defaults. The label reads 1,250, from which a count may start.
    Ref<TextCountTweener> MakeCounter(const std::string& fields) {
        const auto counter = Spawn(
                                 "{children: [{name: Label, components: [Text: {Text: '1,250'}]}], components: "
                                 "[TextCountTweener: {_textCountAnimatorInfos: [{Text: Label, Duration: 1, " +
                                 fields + "}]}]}")
                                 ->Find<TextCountTweener>();
        counter->_textCountAnimatorInfos[0].OnStart.Add(Note('s'));
        counter->_textCountAnimatorInfos[0].OnEnd.Add(Note('e'));
        return counter;
    }

    // The application owns the callback, so a counter that is destroyed does not take it along,
    // and silence afterwards is the counter's doing.
    Callback<> Note(char mark) {
        return {Owner::Application(), [this, mark] { Notes += mark; }};
    }
    static std::string Shown() { return On<Text>("Label")->GetText(); }

    std::string Notes;
};

TEST_F(AnimatedTextTest, CountsFromTheShownNumberWhileTheGameIsFrozen) {
    // Time stands still for the game, and the count must go on regardless.
    Time::SetScale(0);
    const auto counter = MakeCounter("CountToType: SetValue, CountTo: 1500, StartupDelay: 0.5, Ease: Linear");
    const Task<> done = counter->StartTextTweensAsync();
    RunSeconds(0.4);
    EXPECT_EQ(Notes, "");
    RunSeconds(0.6);
    // One second in, the delay of 0.5 s is over and half the count is done: 1250 + 0.5 * 250 =
    // 1375. The start value was read back from the label, comma included.
    EXPECT_EQ(Shown(), "1,375");
    EXPECT_FALSE(done.IsDone());
    RunSeconds(0.6);
    EXPECT_EQ(Shown(), "1,500");
    EXPECT_EQ(Notes, "se");
    EXPECT_TRUE(done.IsDone());
}

TEST_F(AnimatedTextTest, ATwoValueStartRewritesTheFirstPresetAndStopsAsAsked) {
    const auto counter = MakeCounter("RoundToFloor: true");
    // The first value is shown at once and rounded down, 2.7 to 2.
    counter->StartTextTween(2.7f, 40, Note('x'));
    EXPECT_EQ(Shown(), "2");
    // Stopped without being completed, the count does not call its callback, so no "x" is noted.
    counter->StopTweenByText(On<Text>("Label"));
    // Starts the preset by its index and counts to the 40 that the call above wrote into it.
    // Stopping with true jumps to the end and calls the end event before the callback, hence "e"
    // and then "c".
    counter->StartTextTween(0, Note('c'));
    counter->StopTweenByText(On<Text>("Label"), true);
    // There is a single preset, so index 1 starts nothing and its callback is not called.
    counter->StartTextTween(1, Note('x'));
    RunSeconds(2);
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(Notes, "sec");
}

TEST_F(AnimatedTextTest, TicksOnceAFrameAtAPitchThatFollowsTime) {
    // The tone has to outlast the frames run below, as ticks that had ended would be missing from
    // the list of playing sounds.
    WriteContent("test/tick.wav", test::ToneWav(2));
    MakeCounter("UsePitchedAudioClip: true, RandomAudioClips: [test/tick], MinPitch: 1, MaxPitch: 2, Ease: OutCubic")
        ->StartTextTween(0, 10000, nullptr);
    RunFrames(25);
    const auto ticks = SoundManager::Instance()->GetSoundsPlaying(SoundTrack::Sfx);
    ASSERT_EQ(ticks.size(), 25u);
    // Half of the second has passed, so the pitch is halfway from 1 to 2. Following the eased
    // value would give 1 + 0.875 = 1.875.
    EXPECT_NEAR(ticks.back().Source->Pitch(), 1.5f, 1e-3f);
}

TEST_F(AnimatedTextTest, ACountEndsSilentlyWithItsTextOrItsComponent) {
    const auto losesText = MakeCounter("");
    const auto losesItself = MakeCounter("");
    losesText->StartTextTween(0, Note('x'));
    losesItself->StartTextTween(0, Note('x'));
    // Reached through the counter, because both labels bear the same name.
    losesText->_textCountAnimatorInfos[0].Text->Destroy();
    losesItself->Destroy();
    RunSeconds(2);
    // Both counts began, but neither the end events nor the callbacks came.
    EXPECT_EQ(Notes, "ss");
}

TEST_F(AnimatedTextTest, JumpsRiseFadeAndReturnToTheirPool) {
    WriteContent("test/label.yaml", "components: [WorldText]");
    const auto jumper = Spawn(R"(
        position: [0, 10, 0]
        components:
          - JumpText: {_textTemplate: test/label, _poolSize: 3, _startPoint: ., _animationTime: 1, _jumpHeight: 3,
                       _negativeValueColor: "#ff0000", _positiveValueColor: "#00ff00"}
    )")
                            ->Find<JumpText>();
    const auto labels = jumper->FindAllInChildren<WorldText>();
    jumper->StartJumpPoints();
    EXPECT_EQ(labels.at(0)->GetText(), "") << "the pool is not free yet";

    // The pool's labels become free during these frames; the call above came too early and was
    // dropped.
    RunFrames(2);
    // Signs are shown by colour and sizes are rounded up: -3.2 becomes a red "4" and 0.1 a green
    // "1", while zero takes the negative colour. The fourth call finds the three labels busy and
    // is dropped.
    for (const float points : {0.0f, -3.2f, 0.1f, 99.0f}) jumper->StartJumpPoints(points);
    const std::pair<const char*, Color> expected[] = {{"0", Color::Red}, {"4", Color::Red}, {"1", Color::Green}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(labels.at(i)->GetText(), expected[i].first);
        EXPECT_EQ(labels.at(i)->Color(), expected[i].second);
    }

    RunSeconds(0.5);
    // The fade is cubic: halfway through, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the opacity is left.
    EXPECT_NEAR(labels[0]->Color().a, 0.875f, 1e-3f);
    // A label lost in mid-jump must not disturb the others, which end near 10 + 3 = 13 and go back
    // to the pool switched off.
    labels[2]->GetSceneObject().Destroy();
    RunSeconds(0.6);
    EXPECT_NEAR(labels[0]->GetTransform().Position().y, 13, 1);
    EXPECT_FALSE(labels[0]->GetSceneObject().IsActive());

    jumper->StartJumpPoints();
    // The component goes while a jump is running, and its labels have to go with it.
    jumper->Destroy();
    RunSeconds(2);
    EXPECT_FALSE(labels[0]);
}

}  // namespace
