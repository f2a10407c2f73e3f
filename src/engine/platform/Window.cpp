/*
 * Drives the engine from an SDL window. Each pass of `Run` carries out what the game wishes of
 * `Screen`, drains the event queue, measures the window, runs a frame, shows it and sleeps off
 * what is left of its time. `Screen` works both ways: the game writes its wishes there, and the
 * window writes back the size and density. While paused, the loop runs no frames but still handles
 * events and quit signals.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Phase.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/device/GlesDevice.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

constexpr float StandardDpi = 96;
constexpr int SmallestWidth = 400;
constexpr int SmallestHeight = 240;
/// Keeps a display without vertical sync from spinning.
constexpr int HighestFrameRate = 240;

// A steady clock, so that setting the system's time cannot make a frame negative or huge.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Unlike `Seconds`, goes on while the machine sleeps.
double SecondsWithSleep() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

bool IsFullscreenKey(const SDL_Event& event) {
    // Key repeats are left out, or holding the key would flip the mode again and again.
    return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11;
}

}  // namespace

Window::Window(Engine& engine, GlSurface& surface)
    : _engine(engine), _surface(surface), _input(Service<Input>().Feed()) {
    std::unique_ptr<GraphicsDevice> device = CreateGlesDevice();
    // Only the default: the player's saved choice is applied later.
    if (device->IsSoftware()) RenderSettings::Current().SetLevel(0);
    Service<Graphics>().SetDevice(std::move(device));
    OnPhase(Phase::Drawing).Add({AsOwner(), [] { Service<Graphics>().DrawToWindow(); }});

    QuitSignals::Install();
    SDL_SetWindowMinimumSize(_surface.Handle(), SmallestWidth, SmallestHeight);
    // Starts the wish from the window's real state, so that the first `CarryOutWishes` does not
    // undo the mode it was opened in. SDL's desktop fullscreen includes this bit as well.
    Service<Screen>().Fullscreen = SDL_GetWindowFlags(_surface.Handle()) & SDL_WINDOW_FULLSCREEN;
    Measure();
}

Window::~Window() {
    // The surface outlives this object, so the device is let go while its context still exists.
    Service<Graphics>().SetDevice(nullptr);
}

void Window::Run() {
    // Places the start so that the time passed to `RunFrame` goes on from `RealNow`: at 5000 s
    // since boot with `RealNow` at 12, this is 4988, and 3 s later the frame gets 15.
    const double launched = SecondsWithSleep() - Service<Clock>().RealNow;
    double lastFrame = Seconds();
    while (!Engine::QuitRequested()) {
        if (QuitSignals::Received()) Engine::RequestQuit();
        CarryOutWishes();
        // Comes after the wishes, so a fullscreen key pressed now takes effect on the next pass.
        PumpEvents();
        if (_paused) {
            // Wakes on an event but, given no place to store it, leaves it queued for
            // `PumpEvents`. The limit of 250 ms lets the loop notice a quit signal even when no
            // event comes.
            SDL_WaitEventTimeout(nullptr, 250);
            // Keeps the pause out of the first frame's length after it.
            lastFrame = Seconds();
            continue;
        }
        Measure();
        const double now = Seconds();
        // What the machine slept, or the game waited in the background, is the time that the frames did not see;
        // the frame counts it as it begins, so that the first one after a wake already reads the night.
        _engine.RunFrame(now - std::exchange(lastFrame, now), SecondsWithSleep() - launched);
        SDL_GL_SwapWindow(_surface.Handle());
        Pace();
    }
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Input sees the event first, so the fullscreen key also reaches the game as a key.
        _input.Handle(event);
        if (IsFullscreenKey(event)) Service<Screen>().Fullscreen ^= true;
        switch (event.type) {
            case SDL_QUIT: Engine::RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            default: break;
        }
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        default: break;
    }
}

void Window::SetPaused(bool paused) {
    // One pause can be reported twice, as minimized and as sent to the background. Only a real
    // change goes on, so the hooks run once for each.
    if (std::exchange(_paused, paused) == paused) return;
    // Has to come before the commit below, which stores what these hooks wrote.
    Engine::SetPaused(paused);
    // A paused program may never be resumed, so what the pause hooks saved is committed now.
    if (paused) OnPhase(Phase::Commit).Invoke();
}

void Window::Measure() {
    int points[2] = {};
    int pixels[2] = {};
    SDL_GetWindowSize(_surface.Handle(), &points[0], &points[1]);
    SDL_GL_GetDrawableSize(_surface.Handle(), &pixels[0], &pixels[1]);

    Screen& screen = Service<Screen>();
    const Vector2 pointSize(static_cast<float>(std::max(points[0], 1)), static_cast<float>(std::max(points[1], 1)));
    screen.SetSize(pixels[0], pixels[1]);
    // 800 points shown on 1600 pixels give 96 * 1600 / 800 = 192. `Size` is read after `SetSize`,
    // so a window reported as 0 pixels wide already counts as 1.
    screen.Dpi = StandardDpi * screen.Size().x / pointSize.x;
    _input.SetWindowSize(pointSize, screen.Size());
}

void Window::CarryOutWishes() {
    const Screen& wishes = Service<Screen>();
    // Compares with the wishes last granted, so SDL is called only when one changes. Before the
    // first grant every wish counts as changed, which brings the window in line with all of them.
    const auto changed = [&](auto Screen::*wish) { return !_granted || (*_granted).*wish != wishes.*wish; };
    SDL_Window* window = _surface.Handle();

    if (changed(&Screen::VerticalSync)) SDL_GL_SetSwapInterval(wishes.VerticalSync ? 1 : 0);
    if (changed(&Screen::Fullscreen))
        SDL_SetWindowFullscreen(window, wishes.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (changed(&Screen::StaysAwake)) wishes.StaysAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (changed(&Screen::CursorVisible)) SDL_ShowCursor(wishes.CursorVisible ? SDL_ENABLE : SDL_DISABLE);
    if (changed(&Screen::Cursor)) {
        // Both modes are set on each change, so that going from `Locked` to `Confined` also ends
        // the relative mode.
        SDL_SetRelativeMouseMode(wishes.Cursor == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window, wishes.Cursor == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    }
    _granted = wishes;
}

void Window::Pace() {
    const int wanted = Service<Screen>().TargetFrameRate;
    const double period = 1.0 / (wanted > 0 ? wanted : HighestFrameRate);
    // A late frame is not made up for with a rush of short ones.
    _frameDeadline = std::max(_frameDeadline + period, Seconds() - period / 2);
    // A deadline already past gives a negative duration, which returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(_frameDeadline - Seconds()));
}

}  // namespace engine
