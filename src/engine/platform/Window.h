#pragma once

#include <optional>

#include "engine/core/Owner.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlInput.h"

struct SDL_WindowEvent;

namespace engine {

class Engine;
class GlSurface;

/// Shows a run of the engine in a window, feeds it the player's input and paces its frames.
class Window : public Lifeline {
public:
    /// Both must outlive it.
    Window(Engine& engine, GlSurface& surface);
    ~Window();

    /// Runs frames until the game or the player quits.
    void Run();

private:
    void PumpEvents();
    void Handle(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void Measure();
    void CarryOutWishes();
    /// Sleeps out what is left of this frame under the cap.
    void Pace();

    Engine& _engine;
    GlSurface& _surface;
    SdlInput _input;
    std::optional<Screen> _granted;  ///< the wishes last carried out
    bool _paused = false;
    double _frameDeadline = 0;  ///< s
};

}  // namespace engine
