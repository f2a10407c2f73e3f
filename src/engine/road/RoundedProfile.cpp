/*
 * Evaluates a height-like profile as straight pieces plus a correction near each corner.
 * `AddCorner` fixes the slope of the piece before it, so corners must be added in order, and at
 * least one must exist before `Value` or `Slope` is called.
 */
#include "engine/road/RoundedProfile.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace engine {

void RoundedProfile::AddCorner(float distance, float value, float reach) {
    if (!_corners.empty()) {
        Corner& last = _corners.back();
        // Two corners at one distance make a step; a slope of 0 avoids dividing by 0.
        last.SlopeAfter = distance > last.Distance ? (value - last.Value) / (distance - last.Distance) : 0;
    }
    _corners.push_back({distance, value, reach});
}

float RoundedProfile::Value(float distance) const {
    const Corner& before = CornerBefore(distance);
    float value = before.Value + before.SlopeAfter * (distance - before.Distance);
    for (size_t i = 1; i < _corners.size(); ++i) {
        const Corner& corner = _corners[i];
        const float depth = corner.Reach - std::abs(distance - corner.Distance);
        // Where the slope goes from 0 to 0.1 with reach 10, the value at the corner is raised by
        // 0.1 * 100 / 40 = 0.25. A reach of 0 never gets here, so the division holds.
        if (depth > 0) value += (corner.SlopeAfter - _corners[i - 1].SlopeAfter) * depth * depth / (4 * corner.Reach);
    }
    return value;
}

float RoundedProfile::Slope(float distance) const {
    float slope = CornerBefore(distance).SlopeAfter;
    for (size_t i = 1; i < _corners.size(); ++i) {
        const Corner& corner = _corners[i];
        const float past = distance - corner.Distance;
        const float depth = corner.Reach - std::abs(past);
        // The derivative of the correction in `Value`, so the two must change together: in that
        // example the slope is 0.025 at 5 before the corner and 0.075 at 5 after.
        if (depth > 0)
            slope -= (corner.SlopeAfter - _corners[i - 1].SlopeAfter) * Sign(past) * depth / (2 * corner.Reach);
    }
    return slope;
}

const RoundedProfile::Corner& RoundedProfile::CornerBefore(float distance) const {
    // The search skips the first corner, so a distance before it extends the first piece
    // backwards. Past the last corner the slope is 0 and the value stays level.
    return *(std::ranges::upper_bound(_corners.begin() + 1, _corners.end(), distance, {}, &Corner::Distance) - 1);
}

}  // namespace engine
