/*
 * Drives coroutines by hand: `Step` resumes a body until it names its next wait, and the scheduler
 * keeps that wait and decides when to step again. `CallAfter` takes the same path with a small
 * routine that awaits once and then calls back.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

Routine WaitThenCall(Wait wait, Callback<> callback) {
    co_await wait;
    callback();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(_handle, taken._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::optional<Wait> Routine::Step() {
    if (!_handle) return std::nullopt;
    promise_type& promise = _handle.promise();
    while (!_handle.done()) {
        // An awaited routine runs in place: its waits are handed up as this one's, and this body
        // resumes only after the inner one has ended.
        if (promise._inner) {
            if (const std::optional<Wait> wait = promise._inner.Step()) return wait;
            promise._inner = {};
        }
        _handle.resume();
        if (promise._failure) std::rethrow_exception(std::exchange(promise._failure, nullptr));
        if (!_handle.done() && !promise._inner) return promise._wait;
    }
    return std::nullopt;
}

Routine::promise_type::Pause Routine::promise_type::PauseUntil(std::function<bool()> condition) {
    if (condition()) return {true};
    // The wait carries only a pointer, so the condition must first move into the promise, which
    // lives as long as the coroutine.
    _condition = std::move(condition);
    _wait = {Wait::Kind::Condition, 0, &_condition};
    return {};
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return Service<Scheduler>().Start(owner, Owner::Application(), std::move(routine));
}

RoutineHandle CallAfter(float seconds, Callback<> callback, TimeBase base) {
    return CallAfter(WaitSeconds(seconds, base), std::move(callback));
}

RoutineHandle CallAfter(Wait wait, Callback<> callback) {
    // The callback is copied, not moved: arguments are evaluated in no fixed order, and a move
    // could come before `GetOwner`.
    return StartRoutine(callback.GetOwner(), WaitThenCall(wait, callback));
}

}  // namespace engine
