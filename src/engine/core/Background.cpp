/*
 * Runs each piece of work on a thread of its own and hands its completion back through the input
 * phase. Starting work leaves a future on a shared list. When the phase is raised, finished
 * workers are taken off that list first, and only then do their callbacks run.
 */
#include "engine/core/Background.h"

#include <future>
#include <list>
#include <thread>

#include "engine/core/Phase.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

class Workers : public Lifeline {
public:
    Workers() { OnPhase(Phase::Input).Add({this, &Workers::Deliver}); }

    /// All are told before the first is joined.
    ~Workers() {
        for (Worker& worker : _workers) worker.Thread.request_stop();
    }

    void Start(std::function<void(const std::stop_token&)> work, Callback<> done) {
        std::packaged_task<void(const std::stop_token&)> task(std::move(work));
        std::future<void> outcome = task.get_future();
        _workers.push_back({std::move(done), std::move(outcome), std::jthread(std::move(task))});
    }

    void WaitForAll() {
        StopOrphans();
        for (const Worker& worker : _workers) worker.Outcome.wait();
    }

private:
    // Members are destroyed in reverse order, so the thread is joined before the future and the
    // callback go.
    struct Worker {
        Callback<> Done;
        std::future<void> Outcome;
        std::jthread Thread;
    };

    void StopOrphans() {
        for (Worker& worker : _workers)
            if (!worker.Done) worker.Thread.request_stop();
    }

    void Deliver() {
        StopOrphans();
        // A callback may start more work, which adds to `_workers`, so the finished ones are moved
        // out before any callback runs.
        std::list<Worker> finished;
        for (auto next = _workers.begin(); next != _workers.end();) {
            const auto worker = next++;
            if (worker->Outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                finished.splice(finished.end(), _workers, worker);
        }
        for (Worker& worker : finished) {
            RunGuarded([&] {
                // Rethrows what the work threw: it is then logged, `Done` is skipped, and the next
                // worker still gets its turn.
                worker.Outcome.get();
                worker.Done();
            });
        }
    }

    std::list<Worker> _workers;
};

}  // namespace

void detail::StartWorker(std::function<void(const std::stop_token&)> work, Callback<> done) {
    Service<Workers>().Start(std::move(work), std::move(done));
}

void WaitForBackgroundWork() {
    Service<Workers>().WaitForAll();
}

}  // namespace engine
