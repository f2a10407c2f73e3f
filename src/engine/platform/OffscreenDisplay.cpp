/*
 * Draws without a window: the surface opens first, as the device needs its current context, and
 * the destructor takes the device from `Graphics` while that surface is still open.
 */
#include "engine/platform/OffscreenDisplay.h"

#include "engine/core/Phase.h"
#include "engine/core/Service.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/Graphics.h"
#include "engine/render/device/GlesDevice.h"

namespace engine {

OffscreenDisplay::OffscreenDisplay() : _surface(GlSurface::OpenOffscreen()) {
    Service<Graphics>().SetDevice(CreateGlesDevice());
}

OffscreenDisplay::~OffscreenDisplay() {
    Service<Graphics>().SetDevice(nullptr);
}

Picture OffscreenDisplay::Capture() {
    return Service<Graphics>().Capture();
}

void OffscreenDisplay::DrawEveryFrame() {
    OnPhase(Phase::Drawing).Add({AsOwner(), [] { Service<Graphics>().DrawOffscreen(); }});
}

}  // namespace engine
