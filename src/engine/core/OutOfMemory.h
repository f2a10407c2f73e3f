#pragma once

#include <string_view>

namespace engine {

/// Ends the game when memory has run out. That cannot be the fault of one piece of work alone: what failed is half made
/// and the next step would meet it, and unwinding runs hooks that need memory too. So it is said without asking for
/// memory, and the process ends with status 1. The save holds what the last frame committed.
[[noreturn]] void EndOutOfMemory(std::string_view where = {}) noexcept;

/// `EndOutOfMemory` when the exception being handled is a `std::bad_alloc`; otherwise nothing. A handler that catches
/// more than the faults it expects calls this first.
void EndIfOutOfMemory(std::string_view where = {}) noexcept;

/// Lets memory that runs out where nothing catches it, as on a thread of its own or in a destructor, end the game as
/// `EndOutOfMemory` does rather than abort it. Any other exception that nothing catches ends it as before.
void EndOutOfMemoryOnEveryThread();

}  // namespace engine
