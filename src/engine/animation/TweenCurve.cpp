/*
 * Shapes a fade by whichever ease or curve the variant holds. Reading picks the ease for a scalar
 * node and the curve for any other.
 */
#include "engine/animation/TweenCurve.h"

namespace engine {

float TweenCurve::Evaluate(float fraction) const {
    const Ease* ease = std::get_if<Ease>(&Shape);
    return ease ? engine::Evaluate(*ease, fraction) : std::get<Curve>(Shape).Evaluate(fraction);
}

void Codec<TweenCurve>::Read(TweenCurve& value, const Node& node, Reader& reader) {
    if (node.IsScalar())
        Codec<Ease>::Read(value.Shape.emplace<Ease>(), node, reader);
    else
        Codec<Curve>::Read(value.Shape.emplace<Curve>(), node, reader);
}

}  // namespace engine
