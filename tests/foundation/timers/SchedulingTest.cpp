/*
 * Covers what runs over time: the lifetime of singletons, routines and their ids and groups,
 * timers on their different clocks, and values that are drawn at random or change from frame to
 * frame. The tests advance the engine by whole frames or simulated seconds, then compare a trace
 * of letters, a count or the errors taken. Exact frame counts matter, because several rules
 * concern what happens within one frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "foundation/routines/RoutineController.h"
#include "foundation/routines/RoutineManager.h"
#include "foundation/timers/TimerEvent.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using testing::ElementsAre;
using Clock = TimersController::Scheduler;

using Singletons = test::EngineTest;
using Routines = test::EngineTest;
using Values = test::EngineTest;

TEST_F(Singletons, TheInstanceOutlivesScenesAndSpareCopies) {
    // Of two components in the same scene the first is the instance. It must also survive the
    // change to another scene, so the reference taken here is checked again afterwards.
    LoadScene("[{name: First, components: [TimersController]}, {name: Spare, components: [TimersController]}]");
    const Ref<TimersController> found = TimersController::Instance();
    EXPECT_EQ(found->ObjectName(), "First");

    LoadScene("[]", "Other");
    ASSERT_TRUE(found);
    EXPECT_EQ(TimersController::Instance(), found);

    found->Destroy();
    RunFrames();
    // A destroyed instance isn't silently replaced: Instance stays empty until ResetDomain, after
    // which asking creates one on an object named after its type.
    EXPECT_FALSE(TimersController::Instance());
    TimersController::ResetDomain();
    EXPECT_EQ(TimersController::Instance()->ObjectName(), "TimersController");

    // With _initializeOnAwake set, the spawned component becomes the instance, although Instance
    // returned another one just before.
    const auto eager = Spawn("components: [{TimersController: {_initializeOnAwake: true}}]");
    EXPECT_EQ(TimersController::Instance(), eager->Find<TimersController>());
}

// Writes its first letter as soon as it is started, then one a frame. It ends on the resume after
// the last letter, so two letters need two further frames to complete. The trace is held by
// pointer and has to outlive the routine.
Routine Write(std::string* trace, char letter, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        *trace += letter;
        co_await NextFrame();
    }
}

TEST_F(Routines, AnIdHoldsOneRoutineAndOnlyAnEndCompletes) {
    std::string trace;
    const Lifeline owner;
    const Callback<> onComplete(owner, [&] { trace += '!'; });
    const RoutineTask first = RoutineController::StartRoutine(owner, Write(&trace, 'a', 9), "id", onComplete);
    // Starting under an id in use stops the routine that held it. The first has written one 'a' by
    // then and never completes, so its callback adds no '!'.
    const RoutineTask second = RoutineController::StartRoutine(owner, Write(&trace, 'b', 2), "id", onComplete);
    EXPECT_TRUE(first.IsDone());

    second.Pause();
    RunFrames(3);
    EXPECT_EQ(trace, "ab");
    second.Resume();
    // Resuming what already runs changes nothing but is reported as an error.
    second.Resume();
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to resume routine in state: Running"));
    RunFrames(3);
    EXPECT_EQ(trace, "abb!");

    const RoutineTask freed = RoutineController::StartRoutine(owner, Write(&trace, 'c', 9), "id");
    // Removing the id only releases the name and leaves the routine running, so heir can take the
    // id over. Stopping freed must not release it again, or the stop by id would miss heir.
    RoutineController::RemoveRoutineByID("id");
    const RoutineTask heir = RoutineController::StartRoutine(owner, Write(&trace, 'd', 9), "id");
    EXPECT_FALSE(freed.IsDone());
    freed.Stop();
    RoutineController::StopRoutineByID("id");
    EXPECT_TRUE(heir.IsDone()) << "a stopped task must not free an id that it no longer holds";
}

Routine FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine CountTests(int* tests) {
    // The counter only rises from 0, so the condition is never true; it serves to count how often
    // a waiting routine is tested.
    WaitUntil never([tests] { return ++*tests < 0; });
    co_await never;
}

TEST_F(Routines, EveryWayOfDyingFinishesTheTask) {
    Lifeline owner;
    int tests = 0;
    const RoutineTask failing =
        RoutineController::StartRoutine(Owner::Application(), FailNextFrame(), "", {owner, [] { FAIL(); }});
    const RoutineTask orphan = RoutineController::StartRoutine(owner, CountTests(&tests));
    RunFrames();
    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(TookError("broken"));

    // Renewing the owner ends what was started under its former life. The routine started right
    // after belongs to the new one and goes on.
    owner.Renew();
    const RoutineTask swept = RoutineController::StartRoutine(owner, CountTests(&tests));
    EXPECT_TRUE(orphan.IsDone());
    RunFrames(2);
    // The orphan is tested at its start and in one frame, which makes 2; swept is tested at its
    // start and in two frames, which makes 3.
    EXPECT_EQ(tests, 2 + 3) << "the orphan's condition is not tested again";
    RoutineController::StopAllRoutines();
    EXPECT_TRUE(swept.IsDone());
    EXPECT_TRUE(TookError("All routines are stopped"));

    // A second manager removes itself within a frame. Once the one in use is destroyed too,
    // StartRoutine hands back an empty task instead of a running one.
    const auto spare = Make<RoutineManager>();
    RunFrames();
    EXPECT_FALSE(spare);
    FindInScene<RoutineManager>()->Destroy();
    RunFrames();
    EXPECT_FALSE(RoutineController::StartRoutine(owner, CountTests(&tests)));
}

TEST_F(Routines, GroupsRunInOrderAndSideBySide) {
    std::string g;
    std::string h;
    RoutineController::AddRoutineToQueue(Owner::Application(), Write(&g, 'a', 2), "g");
    RoutineController::AddRoutineToQueue(Owner::Application(), Write(&g, 'b', 2), "g");
    RoutineController::AddRoutineToQueue(Owner::Application(), Write(&h, 'x', 1), "h");
    // The first routine of a group starts inside the call that queues it, before any frame has
    // run. Group h doesn't wait for g, whereas b in g waits until a has finished, giving "aabb".
    EXPECT_EQ(h, "x");

    // Whichever frame it arrives in, also the processor's last, a routine gets its turn.
    for (int frames = 1; frames <= 5; ++frames) {
        RunFrames(frames);
        RoutineController::AddRoutineToQueue(Owner::Application(), Write(&h, 'y', 1), "h");
    }
    RunFrames(5);
    EXPECT_EQ(g, "aabb");
    EXPECT_EQ(h, "xyyyyy");
}

class Timers : public test::EngineTest {
protected:
    Callback<> Note(char letter) {
        return {Owner::Application(), [this, letter] { Trace += letter; }};
    }

    // Initialised after the EngineTest base, hence with an engine in place. Being a reference, it
    // stays bound to this one instance.
    TimersController& Controller = *TimersController::Instance();
    std::string Trace;
};

TEST_F(Timers, EachClockCountsItsOwnTicks) {
    struct Case {
        Clock Scheduler;
        double Time;
        int Frames;
    };
    // At half speed a frame is 0.01 scaled seconds, and every other one has a physics step.
    Time::SetScale(0.5f);
    // Most times lie half a tick short of a whole count, so rounding can't shift the result. At
    // 0.02 unscaled seconds a frame, 0.19 needs 10 frames; at 0.01 scaled, 0.195 needs 20. Physics
    // steps of 0.02 come every second frame, so 0.09 takes 5 steps or 10 frames. A time of 0 ends
    // within StartTimer, after 0 frames.
    for (const Case& test : {Case{Clock::IgnoreTimeScale, 0.19, 10},
                             {Clock::TimeScale, 0.195, 20},
                             {Clock::FixedTimeScale, 0.09, 10},
                             {Clock::Frame, 3, 3},
                             {Clock::FixedFrame, 4, 8},
                             {Clock::LateFrame, 2, 2},
                             {Clock::TimeScale, 0, 0}}) {
        // Runs on until a physics step has just happened, so each case starts at the same point of
        // the two-frame cycle.
        const auto step = Time::StepCount();
        while (Time::StepCount() == step) RunFrames();
        Trace.clear();
        Controller.StartTimer(test.Time, 0, test.Scheduler, Note('x'));
        int frames = 0;
        for (; Trace.empty() && frames < 99; ++frames) RunFrames();
        EXPECT_EQ(frames, test.Frames) << EnumName(test.Scheduler);
    }
}

TEST_F(Timers, RestartingRemovingAndFailing) {
    Controller.StartTimer(2, 7, Clock::Frame, Note('a'));
    // Tag 7 is in use, so this replaces the first timer and 'a' is never heard. At the end the
    // actions run in order until one throws: 'b' is written, the failure is reported with its tag,
    // and 'c' is skipped.
    Controller.StartTimer(3, 7, Clock::Frame, Note('b'));
    Controller.AddOnTimerEndAction(7, {Owner::Application(), [] { throw std::runtime_error("broken"); }});
    Controller.AddOnTimerEndAction(7, Note('c'));
    RunFrames(3);
    EXPECT_EQ(Trace, "b");
    // A failure of what the timer calls is an error of the run, as a fault of the content would be.
    EXPECT_THAT(TakeErrors(), ElementsAre("[TimersController]: Timer Tag = 7 | Invocation error = broken"));

    // Tag 0 leaves the choice of a tag to the controller, which returns it. Given a time of 0 and
    // true, the timer is still there after four frames; by the time it has been removed with true,
    // 'd' has been heard exactly once.
    const int tag = Controller.StartTimer(0, 0, Clock::Frame, Note('d'), true);
    RunFrames(4);
    EXPECT_EQ(Controller.GetTimeLeftByTag(tag), 5);
    Controller.RemoveTimer(tag, true);
    RunFrames(2);
    EXPECT_EQ(Trace, "bd");
    Controller.AddOnTimerEndAction(tag, Note('e'));
    EXPECT_THAT(TakeErrors(), ElementsAre("[TimersController]: First create a timer with the same tag"));
}

TEST_F(Timers, WhatATimerCallsAsksForCopiesAsWhatStartedIt) {
    std::vector<std::string> asked;
    const Callback<> note{Owner::Application(), [&asked] { asked.push_back(LoadBudget::Asker::Current()); }};
    {
        // An Asker names who is asking for as long as its scope lasts. Both scopes are closed when
        // the timer ends, so the same callback can report two names only if each was remembered
        // when the callback was handed over.
        const LoadBudget::Asker asker("levels/001.yaml:9: SpawnerController");
        Controller.StartTimer(2, 7, Clock::Frame, note);
    }
    {
        const LoadBudget::Asker asker("levels/001.yaml:12: TimerEvent");
        Controller.AddOnTimerEndAction(7, note);
    }
    RunFrames(4);
    EXPECT_THAT(asked, ElementsAre("levels/001.yaml:9: SpawnerController", "levels/001.yaml:12: TimerEvent"));
}

TEST_F(Timers, ATimerRestartedFromItsOwnEndIsStillCountedOnce) {
    Controller.StartTimer(1, 7, Clock::Frame,
                          {Owner::Application(), [&] { Controller.StartTimer(50, 7, Clock::Frame); }});
    RunFrames(2);
    Controller.StartTimer(20, 7, Clock::Frame);
    RunFrames(4);
    EXPECT_EQ(Controller.GetTimeLeftByTag(7), 15);
}

TEST_F(Timers, ATimerEventCanBeStoppedBeforeItHasStarted) {
    const auto timer = Make<TimerEvent>();
    timer->OnTimerCompleted.Add(Note('x'));
    timer->SetTime(0.1f);
    timer->StartTimer();
    // Stopped in the same frame in which it was started; the full second that follows is far
    // beyond the 0.1 it was set to, so a late start would show.
    timer->StopTimer();
    RunSeconds(1);
    EXPECT_EQ(Trace, "");
}

TEST_F(Timers, ABoundFieldFollowsItsLatestTimer) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; from a day on, a fourth field is put in
    // front. The form in plain seconds rounds halves to the even number, so 10.5 gives 10 and 11.5
    // gives 12.
    EXPECT_EQ(TimersController::FormatTime(3725, false), "01:02:05");
    EXPECT_EQ(TimersController::FormatTime(90061, false), "01:01:01:01");
    EXPECT_EQ(TimersController::FormatTime(10.5, true), "10");
    EXPECT_EQ(TimersController::FormatTime(11.5, true), "12");

    const auto text = Make<Text>();
    Controller.BindTextFieldToFormattedTimer(Controller.StartTimer(9, 0, Clock::TimeScale), text, true);
    // The later binding takes the field over from the 9 second timer. The fraction is cut off:
    // 65.5 shows as 01:05, and 63.3, after 2.2 seconds, as 01:03.
    Controller.BindTextFieldToFormattedTimer(Controller.StartTimer(65.5, 0, Clock::TimeScale), text);
    EXPECT_EQ(text->GetText(), "01:05");
    RunSeconds(2.2);
    EXPECT_EQ(text->GetText(), "01:03");
}

TEST_F(Values, RandomValuesDrawAnewOrOnce) {
    const auto timer = Spawn("components: [{TimerEvent: {_time: {Time: {random: [2, 3]}}}}]")->Find<TimerEvent>();
    DoubleValue& value = timer->_time.Time;
    EXPECT_NE(value.Value(), value.Value());
    EXPECT_NEAR(value.Value(), 2.5, 0.5);
    // From here on one draw is kept, so two reads agree; SetValue then puts a fixed number in
    // place of the random one.
    value._newRandomEachTime = false;
    EXPECT_EQ(value.Value(), value.Value());
    value.SetValue(7);
    EXPECT_EQ(value.Value(), 7);
}

TEST_F(Values, ADelayIsNeitherNegativeNorLongerThanADay) {
    // Both ends of a random range are held to the limits: 1 would pass, but the upper end of
    // 1000000 is refused.
    const Refusal cases[] = {
        {"components: [{TimerEvent: {_time: -1}}]", "Time: -1 is not within 0 to 86400"},
        {"components: [{TimerEvent: {_time: {Time: {random: [1, 1e6]}}}}]", "Time: 1000000 is not within"},
    };
    ExpectRefused(cases);
}

TEST_F(Values, ARisingValueAndItsCloneEachRiseToTheBound) {
    auto value = std::make_unique<FloatValue>();
    value->_valueType = ValueTypes::Increasing;
    value->_maxValue = 1.1f;
    value->_changeSpeed = 0.25f;
    EXPECT_EQ(value->Value(), 0.25f);
    RunFrames();

    const FloatValue clone = value->Clone();
    // The clone is one step of 0.25 ahead of its source, and the two count separately. It outlives
    // the source and stops at exactly 1.1, although the step after 1.0 would lead to 1.25.
    EXPECT_EQ(clone.Value(), 0.75f);
    EXPECT_EQ(value->Value(), 0.5f);
    value.reset();
    RunFrames(10);
    EXPECT_EQ(clone.Value(), 1.1f);
}

TEST_F(Values, AFallingVectorStopsBeforeItWouldGrowAgain) {
    Vector3Value value(Vector3::Right);
    value._valueType = ValueTypes::Decreasing;
    value._maxValue = {5, 0, 0};
    value._changeSpeed = {0.3f, 0, 0};
    value.Value();
    RunFrames(30);
    // From 1 the x falls by 0.3 to 0.7, 0.4 and 0.1. One more step would give -0.2, a longer
    // vector than 0.1, so it stays there.
    EXPECT_NEAR(value.Value().x, 0.1f, 1e-5);
}

}  // namespace
