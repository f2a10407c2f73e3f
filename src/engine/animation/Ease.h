#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// Easing curves. Unset is the default curve, OutQuad. The flashes run there, back, and there again.
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

/// Carries the back curves a tenth of the way past their end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The curve at `fraction`, which is clamped: exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float fraction, float overshoot = DefaultOvershoot);

}  // namespace engine
