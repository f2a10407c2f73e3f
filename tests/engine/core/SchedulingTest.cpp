/*
 * Checks in which frame routines, timed calls, streams, tasks and physics steps run. The routines
 * at the top write what they see into lists and counters, which the tests compare with the
 * expected frames. Time moves with RunFrames, RunSeconds and RunFrameSince, so those frames can be
 * worked out from a frame length of 0.02 seconds.
 */
#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Lines = std::vector<std::string>;
using SchedulingTest = test::EngineTest;

class Counter : public Component {
public:
    int Count = 0;
    void Add() { ++Count; }
};

// Has no end of its own: it runs until its owner or component ends it, and `count` must live that
// long.
Routine CountFrames(int* count) {
    while (true) {
        co_await NextFrame();
        ++*count;
    }
}

Routine Note(Wait wait, std::string text, Lines* lines) {
    co_await wait;
    lines->push_back(fmt::format("{} {}", text, Time::FrameCount()));
}

// StartRoutine runs this up to its first wait at once, hence 'first step' before any frame. Each
// Note is awaited to its end before the next begins, so the waits add up.
Routine WaitForEverything(Task<int> task, Lines* lines) {
    lines->push_back("first step");
    co_await Note(NextPhysicsStep(), "step", lines);
    co_await Note(EndOfFrame(), "end", lines);
    co_await Note(NextFrame(), "frame", lines);
    co_await Note(WaitSeconds(0.1f), "seconds", lines);
    co_await task;
    WaitUntil later([] { return Time::FrameCount() >= 12; });
    co_await later;
    lines->push_back(fmt::format("task gave {} by {}", task.Result(), Time::FrameCount()));
}

// Takes a pointer because the handle is stored after StartRoutine has returned, and the first wait
// leaves time for that. Stop takes hold at the next wait, so the line after it still runs.
Routine StopItself(RoutineHandle* self, Lines* lines) {
    co_await NextFrame();
    self->Stop();
    lines->push_back("runs on to its wait");
    co_await Note(NextFrame(), "too far", lines);
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine NoteElapsed(std::vector<double>* seen) {
    while (true) {
        co_await NextFrame();
        seen->push_back(Time::ElapsedNow());
    }
}

TEST_F(SchedulingTest, TheFirstFrameAfterASleepAlreadyReadsTheNight) {
    std::vector<double> seen;
    const RoutineHandle routine = StartRoutine(Owner::Application(), NoteElapsed(&seen));
    RunFrames();
    const DateTime before = DateTime::UtcNow();
    constexpr double Night = 8 * 3600;
    // One frame that spans 28800 seconds more than usual. The elapsed time and the device's date
    // must both show it within this frame.
    RunFrameSince(Time::ElapsedNow() + FrameSeconds + Night);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.back() - seen.front(), Night + FrameSeconds, 1e-3);
    EXPECT_NEAR(DateTime::UtcNow().SecondsSince(before), Night + FrameSeconds, 1e-3) << "the device's clock slept on";
}

TEST_F(SchedulingTest, WaitsEndAtTheirMoments) {
    Lines lines;
    const Task<int> task;
    const RoutineHandle routine = StartRoutine(Owner::Application(), WaitForEverything(task, &lines));
    EXPECT_THAT(lines, ElementsAre("first step"));
    RunFrames(9);
    // The routine holds a copy of the task, and the copies share one result, so completing this
    // one wakes it.
    task.Complete(5);
    RunFrames(9);
    // The wait of 0.1 seconds starts in frame 2 and takes five frames of 0.02, which gives 7. The
    // task completes after frame 9, and the last condition then holds until 12.
    EXPECT_THAT(lines, ElementsAre("first step", "step 1", "end 1", "frame 2", "seconds 7", "task gave 5 by 12"));
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(SchedulingTest, ARoutineCanStopItselfAndAFailureEndsOnlyThatRoutine) {
    Lines lines;
    int frames = 0;
    RoutineHandle self;
    self = StartRoutine(Owner::Application(), StopItself(&self, &lines));
    const RoutineHandle failing = StartRoutine(Owner::Application(), Fail());
    StartRoutine(Owner::Application(), CountFrames(&frames));
    RunFrames(3);
    EXPECT_THAT(lines, ElementsAre("runs on to its wait"));
    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(TookError("broken"));
    EXPECT_EQ(frames, 3);
}

TEST_F(SchedulingTest, WorkDiesWithItsOwner) {
    const Ref<Counter> owner = Make<Counter>();
    int calls = 0;
    const Callback<> count(owner, [&calls] { ++calls; });
    CallbackList<> event;
    const Task<> task;

    StartRoutine(owner, CountFrames(&calls));
    Subscribe(Stream::Frame, count);
    CallAfter(0.1f, count);
    event.Add(count);
    task.Then({owner, [&calls](std::monostate) { ++calls; }});
    EXPECT_EQ(calls, 0);

    owner->GetSceneObject().Destroy();
    RunFrames();
    EXPECT_EQ(calls, 2) << "the routine and the stream, in the owner's last frame";

    // Ten frames are 0.2 seconds, past the 0.1 of CallAfter, so the delayed call has come due with
    // its owner gone.
    RunFrames(10);
    event.Invoke();
    task.Complete();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(SchedulingTest, DeactivationEndsOwnRoutinesAndOnlyRestsStreams) {
    const Ref<Counter> counter = Make<Counter>();
    int routineFrames = 0;
    counter->StartRoutine(CountFrames(&routineFrames));
    counter->Subscribe(Stream::LateFrame, [counter] { counter->Add(); });
    for (const bool active : {true, false, true}) {
        counter->GetSceneObject().SetActive(active);
        RunFrames();
    }
    // The routine counted the first frame and did not come back with the reactivation; the stream
    // missed just the second frame.
    EXPECT_EQ(routineFrames, 1);
    EXPECT_EQ(counter->Count, 2);
}

TEST_F(SchedulingTest, ListenersRunOnASnapshotAndAreRemovedByReceiverAndOperation) {
    const Ref<Counter> first = Make<Counter>();
    const Ref<Counter> second = Make<Counter>();
    CallbackList<> event;
    // Removes a listener in the middle of a call. `second` is still called this time, from the
    // snapshot, but not in the next round. The callback given is a new one, so it has to match by
    // receiver and method.
    event.Add({first, [&] { event.Remove({second.Get(), &Counter::Add}); }});
    event.Add({first.Get(), &Counter::Add});
    event.Add({second.Get(), &Counter::Add});
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(first->Count, 2);
    EXPECT_EQ(second->Count, 1);
}

TEST_F(SchedulingTest, PhysicsFollowsScaledTimeAtAnyFrameRate) {
    for (const double rate : {30.0, 60.0, 144.0}) {
        const std::int64_t before = Time::StepCount();
        RunSeconds(2, 1 / rate);
        // 50 steps a second for 2 seconds.
        EXPECT_NEAR(Time::StepCount() - before, 100, 1) << rate;
    }

    Time::SetScale(0);
    const std::int64_t steps = Time::StepCount();
    Lines lines;
    CallAfter(0.1f, {Owner::Application(), [&] { lines.push_back("scaled"); }});
    CallAfter(0.1f, {Owner::Application(), [&] { lines.push_back("unscaled"); }}, TimeBase::Unscaled);
    RunSeconds(1);
    EXPECT_EQ(Time::StepCount(), steps);
    EXPECT_THAT(lines, ElementsAre("unscaled"));

    Time::SetScale(1);
    // One frame of 60 seconds, which would be 3000 steps at 50 a second.
    RunFrames(1, 60);
    EXPECT_LE(Time::StepCount() - steps, 20) << "a hitch is not caught up with";
}

TEST_F(SchedulingTest, TheDeviceClockIsInjectedAndDatesRoundTrip) {
    RunSeconds(2);
    EXPECT_EQ(DateTime::Now().ToText(), "2030-01-01T12:00:02");
    EXPECT_EQ(DateTime().ToText(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Parse("2028-02-28T23:59:59")->AddSeconds(1).Date().ToText(), "2028-02-29T00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(86'400).ToText(), "1970-01-02T00:00:00");
    // Empty text, 29 February in a common year, hour 24, year 0, and a date without its padding
    // and time.
    for (const char* bad : {"", "2027-02-29T00:00:00", "2027-01-01T24:00:00", "0000-01-01T00:00:00", "2027-1-1"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
