#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// A frame's work is short: more threads than this cost more to start than they save.
constexpr unsigned MaxThreads = 4;

}  // namespace

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t threads =
        std::min<std::size_t>({count, MaxThreads, std::max(1u, std::thread::hardware_concurrency())});
    if (threads <= 1) {
        for (std::size_t index = 0; index < count; ++index) work(index);
        return;
    }

    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(drain);
        } catch (const std::system_error&) {
            // Out of threads: those that did start, and this one, do it all.
        }
        drain();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
