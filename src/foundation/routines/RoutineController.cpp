/*
 * Starts routines on one lasting host and keeps track of them in a registry, by id and by queue
 * group. StartRoutine makes the shared task, files it under its id and hands RoutineTask::Run to
 * the engine; the task comes back through Unregister when it ends. A queue is itself such a
 * routine, which starts the waiting ones in turn and awaits each.
 */
#include "foundation/routines/RoutineController.h"

#include <deque>
#include <map>

#include "engine/core/Service.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/SceneObject.h"
#include "foundation/routines/RoutineManager.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

struct QueuedRoutine {
    Owner RoutineOwner;
    Routine Body;
};

struct Queue {
    std::deque<QueuedRoutine> Waiting;
    RoutineTask _processQueuedRoutine;
};

struct Registry {
    // Runs once for the registry. If the manager is destroyed later, no other is sought, and
    // StartRoutine gives empty tasks from then on.
    Registry() : _routineManager(FindInScene<RoutineManager>()) {
        if (!_routineManager) _routineManager = SceneObject::Create("RoutineManager")->Add<RoutineManager>();
    }

    Ref<RoutineManager> _routineManager;
    std::map<std::string, RoutineTask> _routines;
    std::map<std::string, Queue> _queuedRoutines;
};

}  // namespace

RoutineTask RoutineController::StartRoutine(Owner owner, Routine routine, const std::string& id,
                                            Callback<> onComplete) {
    Registry& registry = Service<Registry>();
    if (!registry._routineManager || !owner.IsAlive()) return {};
    if (!routine) {
        Log::Error("Routine is null");
        return {};
    }

    // Every task keeps this owner, so renewing the host's lifeline finishes all tasks started
    // before it and none started after.
    const Owner host = registry._routineManager->HostedRoutines();
    RoutineTask task;
    task._shared = std::make_shared<RoutineTask::Shared>(RoutineTask::Shared{owner, host, id});
    // The new task takes the entry before the old one is stopped, so the old one's Unregister
    // finds a different task there and leaves it. Filing also has to precede the start below: a
    // routine that ends in its first step must find its entry to remove it.
    if (!id.empty()) std::exchange(registry._routines[id], task).Stop();
    engine::StartRoutine(
        host, RoutineTask::Run(task, engine::LoadBudget::Asker::Carried(std::move(routine)), std::move(onComplete)));
    return task;
}

void RoutineController::StopRoutineByID(const std::string& id) {
    Registry* registry = FindService<Registry>();
    if (!registry) return;
    // The entry is taken out first, so the Unregister call inside Stop finds nothing left to
    // erase.
    if (const auto entry = registry->_routines.extract(id)) entry.mapped().Stop();
}

void RoutineController::RemoveRoutineByID(const std::string& id) {
    if (Registry* registry = FindService<Registry>()) registry->_routines.erase(id);
}

void RoutineController::Unregister(const RoutineTask& task) {
    // Unfinished routines are torn down with the engine, possibly after the registry.
    Registry* registry = FindService<Registry>();
    if (!registry) return;
    const auto entry = registry->_routines.find(task._shared->Id);
    if (entry != registry->_routines.end() && entry->second == task) registry->_routines.erase(entry);
}

void RoutineController::StopAllRoutines() {
    Registry& registry = Service<Registry>();
    if (!registry._routineManager) return;
    // Without this, routines still waiting would run as soon as something new was added to their
    // group.
    StopAllQueuedRoutines();
    // The tasks need no Stop of their own: once the host's lifeline is renewed below, they read as
    // finished.
    registry._routines.clear();
    registry._routineManager->StopHostedRoutines();
    Log::Error("All routines are stopped");
}

void RoutineController::AddRoutineToQueue(Owner owner, Routine routine, const std::string& group) {
    Queue& queue = Service<Registry>()._queuedRoutines[group];
    queue.Waiting.push_back({owner, std::move(routine)});
    // True for the empty task of a new group as well as for a finished one. The routine is pushed
    // beforehand because the processor takes its first step at once and would end on an empty
    // queue.
    if (queue._processQueuedRoutine.IsDone())
        queue._processQueuedRoutine = StartRoutine(Owner::Application(), ProcessQueuedRoutine(group));
}

void RoutineController::StopQueuedRoutines(const std::string& group) {
    auto& queues = Service<Registry>()._queuedRoutines;
    const auto queue = queues.find(group);
    if (queue == queues.end()) return;
    Log::Info("Queued routines are stopped");
    queue->second.Waiting.clear();
}

void RoutineController::StopAllQueuedRoutines() {
    for (auto& [group, queue] : Service<Registry>()._queuedRoutines) queue.Waiting.clear();
}

Routine RoutineController::ProcessQueuedRoutine(std::string group) {
    // The reference stays valid across waits, since groups are only ever added to the map and
    // adding does not move its elements.
    std::deque<QueuedRoutine>& waiting = Service<Registry>()._queuedRoutines[group].Waiting;
    while (!waiting.empty()) {
        QueuedRoutine next = std::move(waiting.front());
        // Taken out before it starts, so clearing the queue cannot touch a routine that is already
        // running.
        waiting.pop_front();
        const RoutineTask task = StartRoutine(next.RoutineOwner, std::move(next.Body));
        co_await task;
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
