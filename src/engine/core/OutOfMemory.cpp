/*
 * Reports exhausted memory and ends the process, either from a handler that is dealing with the
 * exception or, once the terminate handler is installed, for an exception that nothing caught.
 */
#include "engine/core/OutOfMemory.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace engine {

void EndOutOfMemory(std::string_view where) noexcept {
    // Written piece by piece to the unbuffered stream, since formatting a line could ask for memory.
    constexpr std::string_view Said = "error: out of memory";
    constexpr std::string_view Ending = "; the game cannot go on\n";
    std::fwrite(Said.data(), 1, Said.size(), stderr);
    if (!where.empty()) {
        std::fputs(" in ", stderr);
        std::fwrite(where.data(), 1, where.size(), stderr);
    }
    std::fwrite(Ending.data(), 1, Ending.size(), stderr);
    // `_Exit` runs no destructors or exit handlers and need not flush streams, so buffered
    // standard output is written out here.
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void EndIfOutOfMemory(std::string_view where) noexcept {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
        EndOutOfMemory(where);
    } catch (...) {
    }
}

namespace {

std::terminate_handler Previous = nullptr;

[[noreturn]] void Terminate() noexcept {
    EndIfOutOfMemory();
    if (Previous) Previous();
    std::abort();
}

}  // namespace

void EndOutOfMemoryOnEveryThread() {
    // A second call gets `Terminate` back as the previous handler; storing it would make
    // `Terminate` call itself without end.
    if (const std::terminate_handler previous = std::set_terminate(Terminate); previous != Terminate)
        Previous = previous;
}

}  // namespace engine
