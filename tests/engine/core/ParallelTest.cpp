/*
 * Checks that ForEachInParallel runs each index once, uses several threads where it can, and
 * returns or throws after the work has stopped.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Parallel.h"

namespace {

using namespace engine;

TEST(ParallelTest, RunsEveryIndexOnceAndWaitsForAll) {
    for (const std::size_t count : {0u, 1u, 3u, 1000u}) {
        // Each index writes its own element, so no lock is needed.
        std::vector<int> runs(count);
        ForEachInParallel(count, [&](std::size_t index) { ++runs[index]; });
        EXPECT_THAT(runs, testing::Each(1)) << count << " indices";
    }
}

TEST(ParallelTest, SharesTheWorkOut) {
    std::vector<std::thread::id> threads(64);
    ForEachInParallel(threads.size(), [&](std::size_t index) {
        threads[index] = std::this_thread::get_id();
        // Keeps a thread busy, so that others get indices too.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    std::ranges::sort(threads);
    const auto distinct = std::ranges::distance(threads.begin(), std::ranges::unique(threads).begin());
    EXPECT_GT(distinct, std::thread::hardware_concurrency() > 1 ? 1 : 0);
}

TEST(ParallelTest, PassesAFailureOnOnceAllHaveStopped) {
    std::atomic<int> running = 0;
    const auto work = [&](std::size_t index) {
        ++running;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --running;
        // Thrown after the decrement, so a count above 0 would mean that other work was still
        // running.
        if (index == 2) throw std::runtime_error("index 2");
    };
    EXPECT_THROW(ForEachInParallel(100, work), std::runtime_error);
    EXPECT_EQ(running, 0);
}

}  // namespace
