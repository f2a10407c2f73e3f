/*
 * Keeps timers in a map by tag and drives each with a routine that counts one tick, then waits for
 * the next on its clock. The map entry is what makes a timer count as running: the routine, the
 * text display and added end actions all check for it. When a countdown is used up, `Expire`
 * removes the entry and calls its end actions. A plain `RemoveTimer` drops the entry without
 * calls, and the routine stops at its next check.
 */
#include "foundation/timers/TimersController.h"

#include <cmath>

#include "engine/core/OutOfMemory.h"
#include "engine/scene/LoadBudget.h"
#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

using Clock = TimersController::Scheduler;

// The amount must fit the wait of `NextTick`: the fixed clock in seconds adds one step's length
// per physics step, while the counting clocks add 1 per wait.
double TickAmount(Clock clock) {
    switch (clock) {
        case Clock::IgnoreTimeScale: return Time::UnscaledDelta();
        case Clock::TimeScale: return Time::Delta();
        case Clock::FixedTimeScale: return Time::PhysicsStep();
        default: return 1;
    }
}

Wait NextTick(Clock clock) {
    switch (clock) {
        case Clock::FixedTimeScale:
        case Clock::FixedFrame: return NextPhysicsStep();
        case Clock::LateFrame: return EndOfFrame();
        default: return NextFrame();
    }
}

// Rounding to whole milliseconds first keeps the display consistent: 59.9996 becomes 60000, so the
// seconds part is 0 and the text "01:00", not "00:59".
long long Milliseconds(double seconds) {
    return std::llround(seconds * 1000);
}

long long SecondsComponent(double seconds) {
    return Milliseconds(seconds) / 1000 % 60;
}

}  // namespace

void TimerInfo::Describe(Type<TimerInfo>& type) {
    // Seconds, or frames for a clock that counts them.
    type.Field("Time", &TimerInfo::Time, engine::ranges::Durations);
    type.Field("Scheduler", &TimerInfo::Scheduler);
    type.Bare("Time");
}

ENGINE_REGISTER(TimersController);

int TimersController::StartTimer(double timeLeft, int timerTag, Scheduler scheduler, Callback<> onTimerEnd,
                                 bool inverse) {
    if (timerTag == 0) timerTag = FreeTag();
    // Replaces the whole entry, so a restart drops the earlier end actions too. It has to precede
    // the routine, whose first check looks for the tag.
    _timers[timerTag] = {timeLeft, {{std::move(onTimerEnd), LoadBudget::Asker::Current()}}};
    RoutineController::StartRoutine(this, TimerRoutine(timerTag, scheduler, inverse),
                                    fmt::format("[TimersController]: Timer {}", timerTag));
    return timerTag;
}

int TimersController::StartTimer(const TimerInfo& timerInfo, int timerTag, Callback<> onTimerEnd, bool inverse) {
    return StartTimer(timerInfo.Time.Value(), timerTag, timerInfo.Scheduler, std::move(onTimerEnd), inverse);
}

int TimersController::After(const TimerInfo& delay, Callback<> onTimerEnd) {
    const Ref<TimersController> timers = Instance();
    return timers ? timers->StartTimer(delay, 0, std::move(onTimerEnd)) : 0;
}

void TimersController::WaitForFrameEnd(Callback<> callback) {
    StartTimer(1, 0, Scheduler::LateFrame, std::move(callback));
}

void TimersController::WaitForPhysicsStep(Callback<> callback) {
    // Two, because the first tick is counted before any wait: 2 becomes 1, a step passes, 1
    // becomes 0, a second step passes, and the timer ends.
    StartTimer(2, 0, Scheduler::FixedFrame, std::move(callback));
}

void TimersController::RemoveTimer(int timerTag, bool invokeCallback) {
    // The entry leaves the map before its actions run. An action can therefore start the same tag
    // again without that new timer being removed, and the list being walked stays intact.
    const auto removed = _timers.extract(timerTag);
    if (!removed || !invokeCallback) return;
    for (const EndAction& action : removed.mapped().Actions) {
        const LoadBudget::Asker asker(action.Asker);
        action.Call.CallUnguarded();
    }
}

double TimersController::GetTimeLeftByTag(int timerTag) const {
    const auto timer = _timers.find(timerTag);
    return timer == _timers.end() ? 0 : timer->second.Value;
}

void TimersController::AddOnTimerEndAction(int timerTag, Callback<> onTimerEnd) {
    if (ExpectRunning(timerTag))
        _timers[timerTag].Actions.push_back({std::move(onTimerEnd), LoadBudget::Asker::Current()});
}

// Never gives 0, which `StartTimer` takes as a request for a free tag. Starting from 0 forces at
// least one draw.
int TimersController::FreeTag() {
    int tag = 0;
    while (tag == 0 || _timers.contains(tag)) tag = _tagSource.Range(0, 999999);
    return tag;
}

bool TimersController::ExpectRunning(int timerTag) const {
    if (_timers.contains(timerTag)) return true;
    Log::Error("[TimersController]: First create a timer with the same tag");
    return false;
}

Routine TimersController::TimerRoutine(int timerTag, Scheduler scheduler, bool inverse) {
    // The check for the tag comes first because `[]` would create a missing entry. With ticks of
    // 0.4, a time of 1 goes to about 0.6, 0.2 and -0.2, and ends after the third wait.
    while (_timers.contains(timerTag) && (inverse || _timers[timerTag].Value > 0)) {
        _timers[timerTag].Value += inverse ? TickAmount(scheduler) : -TickAmount(scheduler);
        co_await NextTick(scheduler);
    }
    // If the tag was removed during the wait, this finds nothing and calls nothing.
    Expire(timerTag);
}

void TimersController::Expire(int timerTag) {
    try {
        RemoveTimer(timerTag, true);
    } catch (const std::exception& failure) {
        EndIfOutOfMemory("a timer");
        // What a timer calls can fail for a fault of the content, such as a spawner asking for more than the world
        // holds: that is an error of the run, not a notice.
        Log::Error("[TimersController]: Timer Tag = {} | Invocation error = {}", timerTag, failure.what());
    }
}

void TimersController::BindText(int timerTag, int fieldId, Callback<std::string> write, bool onlySeconds) {
    if (!ExpectRunning(timerTag)) return;
    RoutineController::StartRoutine(this, TextRoutine(timerTag, std::move(write), onlySeconds),
                                    std::to_string(fieldId));
}

Routine TimersController::TextRoutine(int timerTag, Callback<std::string> write, bool onlySeconds) {
    // Empty at first, so the first pass writes whatever the value is. After that the text is
    // written only when the seconds part changes, not on each frame.
    std::optional<long long> shown;
    while (write && _timers.contains(timerTag)) {
        const double value = GetTimeLeftByTag(timerTag);
        if (shown != SecondsComponent(value)) write(FormatTime(value, onlySeconds));
        shown = SecondsComponent(value);
        co_await NextFrame();
    }
}

std::string TimersController::FormatTime(double seconds, bool onlySeconds) {
    const long long milliseconds = Milliseconds(seconds);
    // Under the default rounding mode halves go to the even number: 2.5 gives "2" and 3.5 gives
    // "4".
    if (onlySeconds) return std::to_string(std::llrint(static_cast<double>(milliseconds) / 1000));

    // The sign is dropped, so a countdown that ends slightly below zero, such as -0.2, shows
    // "00:00". 3725 seconds give "01:02:05" and 90061 give "01:01:01:01".
    const long long whole = std::abs(milliseconds) / 1000;
    const long long hours = whole / 3600;
    const std::string tail = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    if (hours >= 24) return fmt::format("{:02}:{:02}:{}", hours / 24, hours % 24, tail);
    return hours > 0 ? fmt::format("{:02}:{}", hours, tail) : tail;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
