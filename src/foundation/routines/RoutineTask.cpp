/*
 * Steps a routine on behalf of its task and keeps the task's state in line with it. Run is the
 * coroutine that the engine really drives; between steps it heeds a pause, a stop or the loss of
 * owner or host, as other code changes these through copies of the task.
 */
#include "foundation/routines/RoutineTask.h"

#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

/// Finishes a task however its routine ends, by an exception too.
struct StopOnExit {
    const RoutineTask& Task;
    ~StopOnExit() { Task.Stop(); }
};

}  // namespace

RoutineState RoutineTask::State() const {
    return _shared && _shared->Owner.IsAlive() && _shared->Host.IsAlive() ? _shared->State : RoutineState::Finished;
}

void RoutineTask::Stop() const {
    // Works on the stored state, not on State(), so a task whose owner has gone still gives up its
    // id. The exchange lets only the first call do so.
    if (!_shared || std::exchange(_shared->State, RoutineState::Finished) == RoutineState::Finished) return;
    RoutineController::Unregister(*this);
}

void RoutineTask::Pause() const {
    if (State() != RoutineState::Running) return Log::Error("Unable to pause routine in state: {}", EnumName(State()));
    _shared->State = RoutineState::Paused;
}

void RoutineTask::Resume() const {
    if (State() != RoutineState::Paused) return Log::Error("Unable to resume routine in state: {}", EnumName(State()));
    _shared->State = RoutineState::Running;
}

Routine RoutineTask::Run(RoutineTask task, Routine routine, Callback<> onComplete) {
    const StopOnExit guard{task};
    if (task.State() != RoutineState::Ready) {
        Log::Error("Unable to start routine in state: {}", EnumName(task.State()));
        co_return;
    }
    task._shared->State = RoutineState::Running;

    while (const std::optional<Wait> wait = routine.Step()) {
        if (wait->Condition) {
            // Tested here and not by the host, because a condition may read an owner that has gone meanwhile.
            do {
                // Waits before the first test, so even a condition that already holds costs one
                // frame.
                co_await NextFrame();
            } while (!task.IsDone() && !(*wait->Condition)());
        } else {
            co_await *wait;
        }
        while (task.State() == RoutineState::Paused) co_await NextFrame();
        // A stop during the wait or the pause ends here, before the routine can take another step.
        if (task.IsDone()) co_return;
    }
    // Comes before the callback, which therefore sees the task finished and its id free for a new
    // routine. The guard's later Stop then does nothing.
    task.Stop();
    onComplete();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
