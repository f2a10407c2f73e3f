#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.OutSlope) || std::isinf(to.InSlope)) return from.Value;
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.OutSlope * rest - to.InSlope * t);
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.MakeLinear();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &CurveKey::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return Hermite(*(next - 1), *next, time);
}

void Curve::AddKey(CurveKey key) {
    const auto place = std::ranges::lower_bound(Keys, key.Time, {}, &CurveKey::Time);
    if (place != Keys.end() && place->Time == key.Time) {
        *place = key;
    } else {
        Keys.insert(place, key);
    }
}

void Curve::MakeLinear() {
    for (std::size_t i = 1; i < Keys.size(); ++i)
        Keys[i - 1].OutSlope = Keys[i].InSlope = SlopeBetween(Keys[i - 1], Keys[i]);
}

void Curve::MakeSmooth() {
    MakeLinear();
    for (std::size_t i = 1; i + 1 < Keys.size(); ++i) {
        CurveKey& key = Keys[i];
        // The harmonic mean of the two sides keeps every piece monotonic.
        const float product = key.InSlope * key.OutSlope;
        key.InSlope = key.OutSlope = product > 0 ? 2 * product / (key.InSlope + key.OutSlope) : 0;
    }
}

}  // namespace engine
