#pragma once

#include <cstdint>

namespace engine {

/// A button as frames see it. It changes at most once per frame and later changes wait their turn, so a tap shorter
/// than a frame still reads as pressed in one frame and released in the next.
class LatchedButton {
public:
    bool Held() const { return _held; }
    bool Pressed() const { return _changed && _held; }    ///< went down this frame
    bool Released() const { return _changed && !_held; }  ///< came up this frame

    /// Records the state of the device; repeats of the same state are ignored.
    void Report(bool down) {
        const bool deviceDown = _held != (_waitingChanges % 2 == 1);
        if (down == deviceDown) return;
        // A long stall must not be followed by a replay of every tap made during it.
        if (++_waitingChanges > MaxWaitingChanges) _waitingChanges -= 2;
    }

    void Latch() {
        _changed = _waitingChanges > 0;
        if (!_changed) return;
        _held = !_held;
        --_waitingChanges;
    }

private:
    static constexpr int MaxWaitingChanges = 4;

    bool _held = false;
    bool _changed = false;
    std::uint8_t _waitingChanges = 0;
};

}  // namespace engine
