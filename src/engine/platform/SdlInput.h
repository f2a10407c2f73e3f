#pragma once

#include "engine/input/InputFeed.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

/// Turns SDL's events into input. It opens the pads and the accelerometer itself; the window hands it every event.
class SdlInput {
public:
    explicit SdlInput(InputFeed& feed);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// SDL reports the mouse in window points, which are larger than pixels on a high-density screen.
    void SetWindowSize(Vector2 points, Vector2 pixels);
    void Handle(const SDL_Event& event);

private:
    struct OpenPad {
        std::int32_t DeviceId = 0;
        int PadId = 0;
    };
    struct OpenFinger {
        std::int64_t ScreenId = 0;
        std::int64_t DeviceId = 0;
        int FingerId = 0;
    };

    void HandleKey(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    void HandleAccelerometer(const SDL_Event& event);
    void OpenAccelerometer();
    void AddPad(int deviceIndex);
    int FreeFingerId() const;
    Vector2 ToPixels(int x, int y) const;

    InputFeed& _feed;
    Vector2 _pixels{1, 1};
    Vector2 _pixelsPerPoint{1, 1};
    std::uint32_t _startedSubsystems = 0;
    std::int32_t _accelerometerId = -1;
    std::vector<OpenPad> _pads;
    std::vector<OpenFinger> _fingers;
};

}  // namespace engine
