#pragma once

#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

ENGINE_ENUM(RoutineState, Ready, Running, Paused, Finished);

/// A routine started by `RoutineController`. Copies share one state, and a routine can `co_await` it. An empty task
/// stands for "nothing was started" and reads as finished.
class RoutineTask {
public:
    explicit operator bool() const { return _shared != nullptr; }
    bool operator==(const RoutineTask&) const = default;

    /// Finished also when the routine has failed or lost its owner or its host.
    RoutineState State() const;
    bool IsDone() const { return State() == RoutineState::Finished; }

    /// The routine is never advanced again, and its completion callback is not called.
    void Stop() const;
    /// Takes effect once the routine's present wait is over.
    void Pause() const;
    void Resume() const;

private:
    friend class RoutineController;

    struct Shared {
        engine::Owner Owner;
        engine::Owner Host;
        std::string Id;
        RoutineState State = RoutineState::Ready;
    };

    static engine::Routine Run(RoutineTask task, engine::Routine routine, engine::Callback<> onComplete);

    std::shared_ptr<Shared> _shared;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
