/*
 * Keeps the total that all shares take from a tally within its limit. A Share asks the tally only
 * for the difference between its old and new count.
 */
#include "engine/scene/Tally.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

bool Tally::TryTake(std::size_t count) {
    std::size_t held = Held();
    do {
        // Subtracting avoids an overflowing sum, and the first test keeps the subtraction from
        // wrapping. With a limit of 100 and 90 held, 20 more is refused because 90 > 80. A failed
        // exchange reloads the held count, so the test runs again.
        if (count > _most || held > _most - count) return false;
    } while (!_held.compare_exchange_weak(held, held + count, std::memory_order_relaxed));
    return true;
}

bool Share::TrySet(std::size_t count) {
    if (count <= _count) {
        Shrink(count);
        return true;
    }
    if (!_tally->TryTake(count - _count)) return false;
    _count = count;
    return true;
}

void Share::Set(std::size_t count, std::string_view maker) {
    if (TrySet(count)) return;
    throw std::length_error(fmt::format("{} would add {} {} to the {} that the world holds; it holds at most {}", maker,
                                        count - _count, _tally->What(), _tally->Held(), _tally->Most()));
}

void Share::Shrink(std::size_t count) {
    if (count >= _count) return;
    _tally->Give(_count - count);
    _count = count;
}

}  // namespace engine
