#pragma once

#include <memory>

#include "engine/core/CallbackList.h"

namespace engine {

class FramePainter;
class GraphicsDevice;
struct Picture;
struct TriangleList;

/// Draws frames when a window or a tool asks: `Service<Graphics>()`. Meshes and textures go to the device only when
/// they are first drawn, so a run can draw its first frame at any time and costs nothing until then.
class Graphics {
public:
    /// Raised for each frame drawn, to add what lies over all cameras: screen pixels, from the bottom left.
    CallbackList<TriangleList&> Overlays;

    Graphics();
    ~Graphics();

    /// Null goes back to the device that draws nothing.
    void SetDevice(std::unique_ptr<GraphicsDevice> device);

    void DrawToWindow();
    void DrawOffscreen();
    /// Draws the present state off screen and reads it back.
    Picture Capture();

private:
    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<FramePainter> _painter;
};

}  // namespace engine
