#pragma once

#include <memory>

#include "engine/render/device/GraphicsDevice.h"

namespace engine {

/// A device on the current OpenGL ES 3.0 context, which must outlive it and takes its objects along when it goes.
std::unique_ptr<GraphicsDevice> CreateGlesDevice();

}  // namespace engine
