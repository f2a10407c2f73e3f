/*
 * Runs each scenario in a forked child, because a signal that ends a process would end the test
 * runner with it. The child installs the handler, raises a signal on itself, writes one byte to a
 * pipe and then sleeps for ever, so that a signal has to end it. The parent reads the byte, waits
 * for the child and checks which signal ended it.
 */
#include "engine/platform/QuitSignals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace engine {
namespace {

/// Runs `body` in a child, and gives how it ended and what it wrote.
std::pair<int, char> RunChild(void (*body)(int pipe)) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        body(ends[1]);
        _exit(0);
    }
    // The parent's copy of the write end has to go, or the read below would wait for ever on a
    // child that died without writing.
    close(ends[1]);
    char said = 0;
    EXPECT_EQ(read(ends[0], &said, 1), 1);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {status, said};
}

TEST(QuitSignalsTest, ATermAsksToQuitAndEndsTheProcessIfItIsNotAnswered) {
    const auto started = std::chrono::steady_clock::now();
    // Busy for ever, as a step that never ends.
    const auto [status, said] = RunChild([](int pipe) {
        QuitSignals::Install(1);
        std::raise(SIGTERM);
        const char answer = QuitSignals::Received() ? 'y' : 'n';
        [[maybe_unused]] const auto written = write(pipe, &answer, 1);
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    EXPECT_EQ(said, 'y');
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));

    // A second one does not wait.
    const auto [again, _] = RunChild([](int pipe) {
        QuitSignals::Install(60);
        std::raise(SIGINT);
        [[maybe_unused]] const auto written = write(pipe, "y", 1);
        std::raise(SIGINT);
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    ASSERT_TRUE(WIFSIGNALED(again));
    EXPECT_EQ(WTERMSIG(again), SIGINT);
}

}  // namespace
}  // namespace engine
