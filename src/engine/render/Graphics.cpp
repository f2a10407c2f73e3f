/*
 * Owns the device and the painter built on it, and paints a frame to the window or off screen with
 * the overlays gathered afresh each time.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/device/NullDevice.h"
#include "engine/render/pipeline/FramePainter.h"

namespace engine {
namespace {

TriangleList Gather(const CallbackList<TriangleList&>& overlays) {
    TriangleList list;
    overlays.Invoke(list);
    return list;
}

}  // namespace

Graphics::Graphics() {
    // Sets up the null device, so that there is a painter to call before any real device is given.
    SetDevice(nullptr);
}

// Defined here because the header only declares the two types that the members own.
Graphics::~Graphics() = default;

void Graphics::SetDevice(std::unique_ptr<GraphicsDevice> device) {
    // The painter was built on the old device, so it goes before that device does.
    _painter.reset();
    _device = device ? std::move(device) : std::make_unique<NullDevice>();
    _painter = std::make_unique<FramePainter>(*_device);
}

void Graphics::DrawToWindow() {
    _painter->Paint(GpuTarget::Window, Gather(Overlays));
}

void Graphics::DrawOffscreen() {
    _painter->Paint(_painter->OffscreenTarget(), Gather(Overlays));
}

Picture Graphics::Capture() {
    DrawOffscreen();
    Picture picture{Service<Screen>().Width(), Service<Screen>().Height()};
    const std::vector<uint8_t> bottomUp =
        _device->ReadPixels(_painter->OffscreenTarget(), {0, 0, picture.Width, picture.Height});

    const std::ptrdiff_t rowSize = picture.Width * 4;
    // Rows come bottom first; walking back from the end puts the top row first in the picture.
    for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= rowSize)
        picture.Bytes.insert(picture.Bytes.end(), row - rowSize, row);
    for (size_t alpha = 3; alpha < picture.Bytes.size(); alpha += 4) picture.Bytes[alpha] = 255;
    return picture;
}

}  // namespace engine
