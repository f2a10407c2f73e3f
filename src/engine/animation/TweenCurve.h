#pragma once

#include <variant>

#include "engine/animation/Ease.h"
#include "engine/content/MathCodecs.h"

namespace engine {

/// The shape of a fade. In content: the name of an ease, or a drawn curve from 0 to 1.
struct TweenCurve {
    std::variant<Ease, Curve> Shape = Ease::InOutQuart;

    /// The share of the way that is done after `fraction` of the time.
    float Evaluate(float fraction) const;
};

ENGINE_PLAIN_CODEC(TweenCurve);

}  // namespace engine
