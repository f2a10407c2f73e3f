#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

namespace engine {

/// How many of one kind of thing the world holds, and the most it may: what objects make in proportion to a number in
/// their content, such as particles or the vertices of a mesh, so that no number of objects each within their own
/// limits can together take all the memory there is. Each holder keeps what it took in a `Share`.
class Tally {
public:
    constexpr Tally(std::string_view what, std::size_t most) : _what(what), _most(most) {}
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    std::string_view What() const { return _what; }
    std::size_t Most() const { return _most; }
    std::size_t Held() const { return _held.load(std::memory_order_relaxed); }

private:
    friend class Share;

    /// Takes `count` more if they fit beside what is held; otherwise takes none.
    bool TryTake(std::size_t count);
    void Give(std::size_t count) { _held.fetch_sub(count, std::memory_order_relaxed); }

    std::string_view _what;
    std::size_t _most;
    std::atomic<std::size_t> _held{0};
};

/// What one holder has taken of a tally. It gives it all back as it goes, and a copy starts with none.
class Share {
public:
    explicit Share(Tally& tally) : _tally(&tally) {}
    Share(const Share& other) : _tally(other._tally) {}
    Share& operator=(const Share&) { return *this; }
    ~Share() { _tally->Give(_count); }

    std::size_t Count() const { return _count; }
    /// Makes the share `count` if the world has room for what that adds; false, keeping what it had, if not.
    bool TrySet(std::size_t count);
    bool TryAdd(std::size_t count) { return count <= Most() && TrySet(_count + count); }
    /// The same, throwing `std::length_error` with "`maker` would ..." when there is no room.
    void Set(std::size_t count, std::string_view maker);
    /// Gives back what it took beyond `count`.
    void Shrink(std::size_t count);

private:
    std::size_t Most() const { return _tally->Most(); }

    Tally* _tally;
    std::size_t _count = 0;
};

}  // namespace engine
