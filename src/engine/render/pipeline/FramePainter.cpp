/*
 * Turns one frame into device passes: the cameras first, the overlay over them, then the
 * end-of-frame calls. The scene goes straight into the output when its pixel area equals the
 * screen and no edges are smoothed; otherwise it is drawn into scratch targets and copied or
 * stretched from there. The overlay bypasses those targets, so it keeps the screen's resolution at
 * any render scale. The cache and the view painter keep using the device given to the constructor,
 * which must outlive the painter.
 */
#include "engine/render/pipeline/FramePainter.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int SmoothEdgeSamples = 4;

PixelRect ScreenPixels() {
    return {0, 0, Service<Screen>().Width(), Service<Screen>().Height()};
}

// Rounds both edges and subtracts, instead of rounding the size, so areas that share an edge meet
// without a gap or overlap. With x 0.4 and width 10.2 the right edge is 10.6, which gives pixels 0
// to 11, and a neighbour starting at 10.6 begins at 11.
PixelRect ToPixels(const Rect& area) {
    const int left = RoundToInt(area.x);
    const int bottom = RoundToInt(area.y);
    return {left, bottom, RoundToInt(area.Max().x) - left, RoundToInt(area.Max().y) - bottom};
}

bool FillsScreen(const Ref<Camera>& camera) {
    return camera->Background != CameraBackground::None && camera->Viewport == Rect{0, 0, 1, 1};
}

}  // namespace

FramePainter::FramePainter(GraphicsDevice& device)
    : _device(device),
      _cache(device),
      _views(device, _cache),
      _overlay(device.CreateMesh(VertexLayout::Flat)),
      _screenTriangle(device.CreateMesh(VertexLayout::Flat)) {
    // A single triangle larger than the screen covers it without a diagonal seam. Positions run
    // from -1 to 3 while texture coordinates run from 0 to 2, so at the visible edge, 1, the
    // coordinate is exactly 1.
    const FlatVertex corners[] = {{{-1, -1, 0}, {0, 0}}, {{-1, 3, 0}, {0, 2}}, {{3, -1, 0}, {2, 0}}};
    const uint32_t indices[] = {0, 1, 2};
    device.Upload(_screenTriangle, std::as_bytes(std::span(corners)), indices);
}

GpuTarget FramePainter::OffscreenTarget() {
    return _offscreen.With(_device, {ScreenPixels().Width, ScreenPixels().Height});
}

void FramePainter::Paint(GpuTarget output, const TriangleList& overlay) {
    PaintScene(output, ScreenPixels());
    PaintOverlay(output, ScreenPixels(), overlay);
    _cache.EndFrame();
    _device.EndFrame();
}

void FramePainter::PaintScene(GpuTarget output, PixelRect screen) {
    const RenderSettings& settings = RenderSettings::Current();
    const float scale = Clamp(settings.RenderScale, static_cast<float>(RenderSettings::RenderScales.Low),
                              static_cast<float>(RenderSettings::RenderScales.High));
    const PixelRect area{0, 0, CeilToInt(screen.Width * scale), CeilToInt(screen.Height * scale)};
    const bool smooth = settings.Quality().SmoothEdges;
    const bool multisampled = smooth && !_device.IsSoftware();
    if (area == screen && !smooth) return PaintCameras(output, screen, settings.Quality());

    // Sized for the full screen, so that a scale that changes every frame never makes a new picture.
    const int reserve = scale > 1 ? CeilToInt(static_cast<float>(RenderSettings::RenderScales.High)) : 1;
    const TargetSettings size{screen.Width * reserve, screen.Height * reserve};
    const GpuTarget scaled = _scaled.With(_device, size);
    const GpuTarget drawn =
        multisampled ? _multisampled.With(_device, {size.Width, size.Height, SmoothEdgeSamples}) : scaled;
    PaintCameras(drawn, area, settings.Quality());
    if (smooth && !multisampled) return CopySmoothed(scaled, size, area, output, screen);
    // Copying between equal areas first brings the samples together at the drawn size; only then
    // is the picture stretched to the screen.
    if (multisampled) _device.Copy(drawn, area, scaled, area);
    _device.Copy(scaled, area, output, screen);
}

void FramePainter::CopySmoothed(GpuTarget from, const TargetSettings& size, PixelRect area, GpuTarget output,
                                PixelRect screen) {
    const Vector2 texel(1.0f / size.Width, 1.0f / size.Height);
    const Vector2 used(area.Width * texel.x, area.Height * texel.y);
    // The drawn area may fill just part of the target, so this marks the centre of its last texel.
    // With 960 of 1920 columns drawn, used.x is 0.5 and last.x is 959.5 / 1920. Tint carries these
    // numbers to the shader, not a colour.
    const Vector2 last = used - texel / 2;
    const ViewConstants view;
    const DrawConstants constants{.UvTransform = {used.x, used.y, 0, 0}, .Tint = {texel.x, texel.y, last.x, last.y}};
    _device.BeginPass({.Target = output, .Viewport = screen, .View = AsFloats(view)});
    _device.Draw({.Program = _cache.Program(ShaderFeature::Flat | ShaderFeature::SmoothsEdges),
                  .Mesh = _screenTriangle,
                  .IndexCount = 3,
                  .Image = _device.TextureOf(from),
                  .Parameters = AsFloats(constants)});
}

void FramePainter::PaintCameras(GpuTarget target, PixelRect area, const QualityLevel& quality) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // Whatever comes before the last camera that fills the screen would be painted over, so it is
    // dropped. If A and B of A, B, C fill it, only B and C are painted. base() points one past the
    // camera found, hence the std::prev.
    const auto lastFilling = std::find_if(cameras.rbegin(), cameras.rend(), FillsScreen);
    if (lastFilling == cameras.rend()) {
        // No camera is sure to cover the area, so it is cleared once here, before any of them
        // paints.
        _device.BeginPass({.Target = target, .Viewport = area, .ClearColor = &Color::Black.r});
    } else {
        cameras.erase(cameras.begin(), std::prev(lastFilling.base()));
    }

    const Vector2 size(static_cast<float>(area.Width), static_cast<float>(area.Height));
    for (const Ref<Camera>& camera : cameras) {
        const PixelRect viewport =
            ToPixels(Rect::FromMinMax(Scale(camera->Viewport.Min(), size), Scale(camera->Viewport.Max(), size)));
        if (viewport.Width > 0 && viewport.Height > 0) _views.Paint(*camera, quality, target, viewport);
    }
}

void FramePainter::PaintOverlay(GpuTarget output, PixelRect screen, const TriangleList& overlay) {
    if (overlay.Indices.empty()) return;
    const Vector2 size = Service<Screen>().Size();
    const ViewConstants view{.ViewProjection = Matrix4::Orthographic(0, size.x, 0, size.y, -1, 1)};
    const DrawConstants constants;
    _device.BeginPass({.Target = output, .Viewport = screen, .View = AsFloats(view)});
    _device.Upload(_overlay, std::as_bytes(std::span(overlay.Vertices)), overlay.Indices);

    // The batches share one upload and pick their own index ranges. They blend in list order, so a
    // later batch lies over an earlier one.
    for (const TriangleList::Batch& batch : overlay.Batches) {
        const Texture* image = batch.Image.Get();
        _device.Draw(
            {.Program = _cache.Program(image ? ShaderFeature::Flat | ShaderFeature::Textured : ShaderFeature::Flat),
             .Mesh = _overlay,
             .FirstIndex = batch.FirstIndex,
             .IndexCount = batch.IndexCount,
             .Image = image ? _cache.Of(*image) : GpuTexture::None,
             .Parameters = AsFloats(constants),
             .Raster = {.Blends = true},
             .Clip = batch.Clip ? std::optional(ToPixels(*batch.Clip)) : std::nullopt});
    }
}

}  // namespace engine
