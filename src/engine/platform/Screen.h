#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Rect.h"

namespace engine {

/// `Locked` hides the cursor, holds it in place and reports only its movement; `Confined` keeps it inside the window.
ENGINE_ENUM(CursorLock, None, Locked, Confined);

/// The screen as the game sees it and wants it: `Service<Screen>()`. A window, if there is one, keeps the size up to
/// date and carries out the wishes once a frame; without one everything here works all the same.
class Screen {
public:
    int TargetFrameRate = 0;  ///< frames a second; 0 or less leaves the pace to the display
    bool VerticalSync = true;
    bool Fullscreen = false;
    bool StaysAwake = false;
    CursorLock Cursor = CursorLock::None;
    bool CursorVisible = true;
    float Dpi = 96;

    /// In pixels, never less than 1.
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    Rect Area() const { return Rect::FromMinMax(Vector2::Zero, Size()); }

    void SetSize(int width, int height) {
        _width = width < 1 ? 1 : width;
        _height = height < 1 ? 1 : height;
    }

private:
    int _width = 1280;
    int _height = 720;
};

}  // namespace engine
