#pragma once

#include <stop_token>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {
void StartWorker(std::function<void(const std::stop_token&)> work, Callback<> done);
}

/// Runs `work(stopToken)` on a thread of its own, and hands its result to `done` at the start of a later frame.
/// The work must touch no engine state. It is asked to stop when the owner of `done` is gone or the engine stops.
template <class Result, class Work>
void RunInBackground(Work work, Callback<const Result&> done) {
    const auto result = std::make_shared<Result>();
    detail::StartWorker([result, work = std::move(work)](const std::stop_token& stop) { *result = work(stop); },
                        {done.GetOwner(), [result, done] { done(*result); }});
}

/// Blocks until all background work has ended, so that the next frame delivers it. For runs on a simulated clock,
/// whose frames outpace any thread.
void WaitForBackgroundWork();

}  // namespace engine
