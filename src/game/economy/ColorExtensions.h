#pragma once

#include "engine/math/Color.h"

namespace Morvane::Scripts::Extensions::ColorExtensions {

/// An opaque shade of a colour: darker and richer below 0, down to -5, and lighter above, up to 4.
engine::Color GetShadedColor(engine::Color c, float shade);

}  // namespace Morvane::Scripts::Extensions::ColorExtensions
