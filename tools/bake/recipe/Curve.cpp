/*
 * Reads a number or a list of points into sorted keys, fits a slope to each, and evaluates a cubic
 * between the two keys around x. Both constructors leave at least one key, which evaluation relies
 * on.
 */
#include "bake/recipe/Curve.h"

#include <algorithm>

namespace bake {

Curve::Curve(const Value& points, float fallback) : _keys{{0, fallback, 0}} {
    if (points) *this = Curve(points);
}

Curve::Curve(const Value& points) {
    if (!points.IsList()) {
        _keys.push_back({0, points.Number(), 0});
        return;
    }
    for (const Value& item : points.Items()) {
        const glm::vec2 point = item.Vec2();
        // Equal x would make a span of zero, by which the slopes divide.
        if (!_keys.empty() && point.x <= _keys.back().X) item.Fail("a curve's points must be in rising order");
        _keys.push_back({point.x, point.y, 0});
    }
    if (_keys.empty()) points.Fail("a curve needs a point");
    FitSlopes();
}

// The weighted harmonic mean of the neighbouring chords keeps each span monotonic (Fritsch and Butland).
void Curve::FitSlopes() {
    if (_keys.size() < 2) return;
    const auto span = [&](size_t i) { return _keys[i + 1].X - _keys[i].X; };
    const auto chord = [&](size_t i) { return (_keys[i + 1].Y - _keys[i].Y) / span(i); };
    _keys.front().Slope = chord(0);
    _keys.back().Slope = chord(_keys.size() - 2);
    for (size_t i = 1; i + 1 < _keys.size(); ++i) {
        // At a peak, a valley or a flat stretch the slope stays 0, which also avoids dividing by a
        // zero chord.
        if (chord(i - 1) * chord(i) <= 0) continue;
        const float before = 2 * span(i) + span(i - 1);
        const float after = span(i) + 2 * span(i - 1);
        // Equal spans with chords 1 and 3 give 6 / (3 / 1 + 3 / 3) = 1.5, nearer the flatter one.
        _keys[i].Slope = (before + after) / (before / chord(i - 1) + after / chord(i));
    }
}

float Curve::operator()(float x) const {
    // Finds the first key beyond x, so an x right on a key yields that key's Y.
    const auto next = std::ranges::upper_bound(_keys, x, {}, &Key::X);
    if (next == _keys.begin()) return next->Y;
    const Key& from = *(next - 1);
    if (next == _keys.end()) return from.Y;
    const float span = next->X - from.X;
    const float t = (x - from.X) / span;
    const float rest = 1 - t;
    return from.Y + (next->Y - from.Y) * t * t * (3 - 2 * t) + span * t * rest * (from.Slope * rest - next->Slope * t);
}

}  // namespace bake
