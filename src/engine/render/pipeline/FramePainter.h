#pragma once

#include "engine/render/pipeline/ViewPainter.h"

namespace engine {

/// Puts a whole frame on a device: every camera's view at the render scale, then the overlay at the screen's size.
class FramePainter {
public:
    explicit FramePainter(GraphicsDevice& device);

    /// A stand-in for the window, of the screen's present size.
    GpuTarget OffscreenTarget();
    void Paint(GpuTarget output, const TriangleList& overlay);

private:
    void PaintScene(GpuTarget output, PixelRect screen);
    void PaintCameras(GpuTarget target, PixelRect area, const QualityLevel& quality);
    void CopySmoothed(GpuTarget from, const TargetSettings& size, PixelRect area, GpuTarget output, PixelRect screen);
    void PaintOverlay(GpuTarget output, PixelRect screen, const TriangleList& overlay);

    GraphicsDevice& _device;
    GpuCache _cache;
    ViewPainter _views;
    GpuMesh _overlay;
    GpuMesh _screenTriangle;
    ScratchTarget _offscreen;
    ScratchTarget _scaled;
    ScratchTarget _multisampled;
};

}  // namespace engine
