#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

namespace engine {

/// What a suspended routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, UnscaledSeconds, PhysicsStep, EndOfFrame, Condition };

    Kind For = Kind::Frame;
    float Seconds = 0;
    const std::function<bool()>* Condition = nullptr;  ///< lives in the suspended routine
};

constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Resumes after the simulation and the contacts of the next step.
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Lasts at least until the next frame.
constexpr Wait WaitSeconds(float seconds, TimeBase base = TimeBase::Scaled) {
    return {base == TimeBase::Scaled ? Wait::Kind::Seconds : Wait::Kind::UnscaledSeconds, seconds};
}

/// Tests a condition now and then once a frame. It can be awaited only as a named variable, because g++ 12 destroys a
/// capturing lambda twice when it is a temporary of a `co_await` expression.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
};

/// A resumable function. It can await a `Wait`, a `WaitUntil`, another `Routine` (run in place), or any handle with
/// `IsDone()`. Write routines as member or free functions that take their parameters by value: a lambda's captures
/// and a reference's target do not live in the routine. Nothing runs until it is started.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// Runs to the next wait and gives it, or nothing at the end. The routine's exception passes through.
    /// A wrapper that adds pausing or bookkeeping reads `while (auto wait = inner.Step()) co_await *wait;`.
    std::optional<Wait> Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

class Routine::promise_type {
    struct Pause {
        bool Ready = false;
        bool await_ready() const noexcept { return Ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    Pause await_transform(Wait wait) {
        _wait = wait;
        return {};
    }

    Pause await_transform(Routine&& inner) {
        _inner = std::move(inner);
        return {!_inner};
    }

    Pause await_transform(WaitUntil& until) { return PauseUntil(until.Condition); }
    Pause await_transform(WaitUntil&&) = delete;

    template <class Handle>
    requires requires(const Handle& handle) { handle.IsDone(); }
    Pause await_transform(const Handle& handle) {
        return PauseUntil([handle] { return handle.IsDone(); });
    }

private:
    friend class Routine;

    Pause PauseUntil(std::function<bool()> condition);

    Wait _wait;
    Routine _inner;
    std::function<bool()> _condition;
    std::exception_ptr _failure;
};

/// A started routine. Dropping the handle does not stop it; an empty handle is done.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// True once it has ended, failed, been stopped or lost its owner.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// A routine that stops itself still runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;
    struct State;

    std::shared_ptr<State> _state;
};

/// Runs the first step now, and the rest for as long as the owner lives, active or not.
RoutineHandle StartRoutine(Owner owner, Routine routine);

RoutineHandle CallAfter(float seconds, Callback<> callback, TimeBase base = TimeBase::Scaled);
RoutineHandle CallAfter(Wait wait, Callback<> callback);

}  // namespace engine
