/*
 * Supplies wrapping, angle, easing and rounding helpers for single floats. The angle functions
 * reduce a difference to its shortest turn by wrapping it first, and the integer conversions round
 * before they saturate.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {
namespace {

int SaturateToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // Clamps as double because a float cannot hold the largest int and would round it up out of
    // range.
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

float Repeat(float value, float length) {
    if (length == 0) return 0;
    // Repeat(-30, 360) is -30 + 360 = 330. The clamp catches results that rounding pushes just
    // outside.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Aims at current + delta rather than target, so 350 towards 10 by 5 goes up to 355.
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    // Limiting the distance the spring sees limits its speed; next is then measured from the
    // nearer, shifted goal.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + omega * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - omega * drift) * decay;

    // Positive only when next lies beyond the target as seen from current.
    const bool overshot = (target - current) * (next - target) > 0;
    if (!overshot) return next;
    velocity = 0;
    return target;
}

bool Approximately(float a, float b) {
    // The exact test covers two zeros, where the relative tolerance is itself 0.
    return a == b || std::abs(b - a) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Round(float value) {
    return std::nearbyint(value);
}

int RoundToInt(float value) {
    return SaturateToInt(Round(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

}  // namespace engine
