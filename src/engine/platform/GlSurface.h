#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 3.0 context.
class GlSurface {
public:
    /// Both throw, with one line a player can act on, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<GlSurface> OpenWindow(const std::string& title, int width, int height, bool fullscreen);
    /// Needs no display. Its own picture is of no use: draw into a target.
    static std::unique_ptr<GlSurface> OpenOffscreen();

    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return _window; }
    /// Tells the player of a fault that ends the game, in a box over the window, and waits until it is closed.
    void ShowError(const std::string& text) const;

private:
    GlSurface();
    void Create(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
