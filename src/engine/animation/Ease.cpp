/*
 * Works out an easing curve from its place in the Ease list, so the order of that list, of Family
 * and of Side must stay in step. Each family is written as its ease-in form, and Shape derives the
 * other sides by mirroring it. Evaluate settles the ends and the linear curve first, then the
 * flashes, then the families.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// From InSine on, the curves come in threes (in, out, in-out) in this order of families.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SideCount = 3;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    // Neighbouring arcs meet at 1: where t is 1 / 2.75, the first gives 1 and the second 0.25 +
    // 0.75.
    const auto arc = [t](float centre, float floor) { return (2.75f * t - centre) * (2.75f * t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        // Dips below 0 early on, so callers can get values outside 0 to 1.
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Shape(Family family, Side side, float t, float overshoot) {
    if (side == Side::In) return EaseIn(family, t, overshoot);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t, overshoot);
    // Each half runs the curve at double speed and half height. Quad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

int Offset(Ease ease, Ease first) {
    return static_cast<int>(ease) - static_cast<int>(first);
}

}  // namespace

float Evaluate(Ease ease, float fraction, float overshoot) {
    // The ends are answered here because some formulas miss them: Expo at 0 would give about
    // 0.001.
    if (fraction <= 0 || fraction >= 1 || ease == Ease::Linear) return Clamp01(fraction);
    if (ease >= Ease::Flash) {
        const float wave = PingPong(3 * fraction, 1);
        return ease == Ease::Flash ? wave : Shape(Family::Quad, Side{Offset(ease, Ease::InFlash)}, wave, overshoot);
    }
    // InOutCubic has index 8: 8 / 3 = 2 is Cubic and 8 % 3 = 2 is InOut.
    const int index = Offset(ease == Ease::Unset ? Ease::OutQuad : ease, Ease::InSine);
    return Shape(Family{index / SideCount}, Side{index % SideCount}, fraction, overshoot);
}

}  // namespace engine
