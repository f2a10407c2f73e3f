/*
 * Runs routines and stream subscriptions for the frame loop. `Start` takes a routine through its
 * first step, `Advance` records the wait that comes back, and `Resume` steps it again once `IsDue`
 * finds that wait over. Stopping or cancelling only marks an entry; `Sweep` takes it out of the
 * lists later, so work can end itself or other work while a loop is running.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/OutOfMemory.h"
#include "engine/core/Service.h"

namespace engine {

struct RoutineHandle::State {
    Routine Body;
    Owner RoutineOwner;
    Owner Span;
    Wait Waiting;
    std::int64_t WaitingSinceFrame = 0;
    double Deadline = 0;
    bool Ended = false;

    bool IsDone() const { return Ended || !RoutineOwner.IsAlive() || !Span.IsAlive(); }
};

struct Subscription::State {
    Callback<> Subscriber;
};

bool RoutineHandle::IsDone() const {
    return !_state || _state->IsDone();
}

void RoutineHandle::Stop() {
    // The body is left alone because the caller may be that very routine, whose coroutine frame
    // must outlast this call.
    if (_state) _state->Ended = true;
}

bool Subscription::IsActive() const {
    return _state && _state->Subscriber;
}

void Subscription::Cancel() {
    if (_state) _state->Subscriber = nullptr;
}

Subscription Subscribe(Stream stream, Callback<> callback) {
    return Service<Scheduler>().Subscribe(stream, std::move(callback));
}

RoutineHandle Scheduler::Start(Owner owner, Owner span, Routine routine) {
    RoutineHandle handle;
    handle._state = std::make_shared<RoutineHandle::State>(std::move(routine), owner, span);
    // With an owner or span already gone, the routine is dropped before its first step and the
    // caller gets an empty handle.
    if (handle.IsDone()) return {};
    // Listed before its first step, so that a `StopAll` made during that step reaches it too.
    _routines.push_back(handle._state);
    Advance(*handle._state);
    return handle;
}

void Scheduler::StopAll(Owner owner, Owner span) {
    for (const auto& routine : _routines) {
        if (routine->RoutineOwner == owner && routine->Span == span) routine->Ended = true;
    }
}

Subscription Scheduler::Subscribe(Stream stream, Callback<> callback) {
    Subscription subscription;
    subscription._state = std::make_shared<Subscription::State>(std::move(callback));
    _streams.at(static_cast<std::size_t>(stream)).push_back(subscription._state);
    return subscription;
}

// Both loops go by index up to the present size: what is added on the way waits for the next pass.

void Scheduler::Fire(Stream stream) {
    const auto& subscriptions = _streams.at(static_cast<std::size_t>(stream));
    for (std::size_t index = 0, count = subscriptions.size(); index < count; ++index)
        subscriptions[index]->Subscriber();
}

void Scheduler::Resume(Stream moment) {
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        // This reference stays valid when a resumed routine starts another and the vector
        // reallocates, since each state has its own heap allocation.
        RoutineHandle::State& routine = *_routines[index];
        try {
            if (!routine.IsDone() && IsDue(routine, moment)) Advance(routine);
        } catch (...) {
            // `Advance` handles what a body throws, so what arrives here comes from the due check,
            // where a condition is game code. The failing routine ends and the others go on.
            EndIfOutOfMemory("a routine");
            Log::CurrentException("a routine's condition failed");
            routine.Ended = true;
        }
    }
}

void Scheduler::Sweep() {
    // Destroying a routine's locals may start another, so the list is settled first.
    std::vector<Routine> ended;
    std::erase_if(_routines, [&ended](const auto& routine) {
        if (!routine->IsDone()) return false;
        // The body moves out while the list is being compacted. Its locals are destroyed when
        // `ended` goes out of scope, and a routine they start can then be appended safely.
        ended.push_back(std::move(routine->Body));
        return true;
    });
    for (auto& subscriptions : _streams) {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->Subscriber; });
    }
}

void Scheduler::Clear() {
    for (const auto& routine : _routines) routine->Ended = true;
    for (const auto& subscriptions : _streams) {
        for (const auto& subscription : subscriptions) subscription->Subscriber = nullptr;
    }
    Sweep();
}

void Scheduler::Advance(RoutineHandle::State& routine) {
    std::optional<Wait> wait;
    try {
        wait = routine.Body.Step();
    } catch (...) {
        EndIfOutOfMemory("a routine");
        Log::CurrentException("a routine failed");
    }
    // No wait means that the body finished or threw; both end the routine.
    if (!wait) {
        routine.Ended = true;
        return;
    }
    routine.Waiting = *wait;
    routine.WaitingSinceFrame = Time::FrameCount();
    // The deadline uses the clock that `IsDue` will compare with: a wait of 0.5 begun at 10.0
    // gives 10.5. Kinds without a duration add 0 and ignore the result.
    routine.Deadline = (wait->For == Wait::Kind::UnscaledSeconds ? Time::UnscaledNow() : Time::Now()) + wait->Seconds;
}

bool Scheduler::IsDue(const RoutineHandle::State& routine, Stream moment) {
    constexpr double Rounding = 1e-6;
    // A wait begun in frame 7 is due in frame 8 at the earliest, even `WaitSeconds(0)`, so a
    // routine that loops over such waits runs once a frame.
    const bool laterFrame = moment == Stream::Frame && Time::FrameCount() > routine.WaitingSinceFrame;
    switch (routine.Waiting.For) {
        case Wait::Kind::Frame: return laterFrame;
        // The rounding allowance keeps accumulated clock error from costing a frame: with a
        // deadline of 10.5, a frame at 10.4999995 already counts.
        case Wait::Kind::Seconds: return laterFrame && Time::Now() + Rounding >= routine.Deadline;
        case Wait::Kind::UnscaledSeconds: return laterFrame && Time::UnscaledNow() + Rounding >= routine.Deadline;
        case Wait::Kind::PhysicsStep: return moment == Stream::PhysicsStep;
        case Wait::Kind::EndOfFrame: return moment == Stream::EndOfFrame;
        // This needs no later frame, since `PauseUntil` found the condition false before
        // suspending. The pointer is good while the suspended body exists.
        case Wait::Kind::Condition: return moment == Stream::Frame && (*routine.Waiting.Condition)();
    }
    return false;
}

}  // namespace engine
