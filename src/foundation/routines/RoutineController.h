#pragma once

#include <string>

#include "foundation/routines/RoutineTask.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Runs routines for anything, component or not, on a host that outlives scenes. They go on while their owner is
/// inactive, and end when it is gone.
class RoutineController {
public:
    /// Runs the first step now. A task registered under the same non-empty id is stopped first. `onComplete` is called
    /// only when the routine reaches its end. Gives an empty task once the host is gone.
    static RoutineTask StartRoutine(engine::Owner owner, engine::Routine routine, const std::string& id = {},
                                    engine::Callback<> onComplete = {});

    static void StopRoutineByID(const std::string& id);
    /// Frees the id and lets its task run on.
    static void RemoveRoutineByID(const std::string& id);
    static void StopAllRoutines();

    /// The routines of one group run one after another; groups run side by side.
    static void AddRoutineToQueue(engine::Owner owner, engine::Routine routine, const std::string& group = {});
    /// Drops what waits in a group. A routine that has started runs on.
    static void StopQueuedRoutines(const std::string& group = {});
    static void StopAllQueuedRoutines();

private:
    friend class RoutineTask;

    /// Frees the task's id, unless another task has taken it over.
    static void Unregister(const RoutineTask& task);
    static engine::Routine ProcessQueuedRoutine(std::string group);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
