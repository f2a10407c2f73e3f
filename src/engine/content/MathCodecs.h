#pragma once

#include "engine/content/Codec.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

ENGINE_PLAIN_CODEC(Vector2);     ///< [x, y], or one number for both
ENGINE_PLAIN_CODEC(Vector3);     ///< [x, y, z], or one number for all
ENGINE_PLAIN_CODEC(Vector4);     ///< [x, y, z, w], or one number for all
ENGINE_PLAIN_CODEC(Quaternion);  ///< Euler angles [x, y, z] in degrees
ENGINE_PLAIN_CODEC(Rect);        ///< [x, y, width, height]
ENGINE_PLAIN_CODEC(Color);       ///< "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
ENGINE_PLAIN_CODEC(Gradient);    ///< [[time, colour], ...]

/// One number for a constant; keys [[time, value], ...], joined smoothly without overshoot; keys with their own slopes
/// [[time, value, in, out], ...]; or {linear: [[time, value], ...]}.
ENGINE_PLAIN_CODEC(Curve);

}  // namespace engine
