#pragma once

#include <optional>
#include <variant>

#include "engine/core/CallbackList.h"

namespace engine {

/// A result that arrives later, on the game thread. Copies share one state. The worker, often a routine, calls
/// `Complete`; others `co_await` the task, poll it or use `Then`.
template <class T = std::monostate>
class Task {
public:
    static Task Completed(T result = {}) {
        Task task;
        task.Complete(std::move(result));
        return task;
    }

    bool IsDone() const { return _state->Result.has_value(); }

    /// Throws while the task is not done.
    const T& Result() const { return _state->Result.value(); }

    /// Calls back on completion, or at once when that is past.
    void Then(Callback<const T&> callback) const {
        if (IsDone()) {
            callback(Result());
        } else {
            _state->Waiting.Add(std::move(callback));
        }
    }

    /// Only the first completion counts.
    void Complete(T result = {}) const {
        if (IsDone()) return;
        const auto state = _state;  // a callback may drop this task
        state->Result = std::move(result);
        std::exchange(state->Waiting, {}).Invoke(*state->Result);
    }

private:
    struct State {
        std::optional<T> Result;
        CallbackList<const T&> Waiting;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
