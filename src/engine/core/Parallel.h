#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work(index)` for every index below `count`, spread over a few threads, the caller's among them, and returns
/// once all are done. The work must touch no engine state, and no two indices the same data; then the outcome does not
/// depend on the threads. The first exception thrown is passed on to the caller.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
