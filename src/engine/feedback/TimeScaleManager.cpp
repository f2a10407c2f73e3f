/*
 * Keeps a stack of time scale requests, of which the last rules. SetFor and Set add or clear
 * requests, and Advance, called in the tweens phase, drops the ended ones and moves the scale
 * towards the ruling one.
 */
#include "engine/feedback/TimeScaleManager.h"

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// A blend only ever nears its goal; this close, it arrives.
constexpr float ArrivalGap = 1e-3f;

}  // namespace

TimeScaleManager::TimeScaleManager() {
    OnPhase(Phase::Tweens).Add({_lifeline, [this] { Advance(); }});
}

void TimeScaleManager::SetFor(float scale, float seconds, float blendSpeed) {
    // The scale found at rest becomes an endless first request, so there is something to fall back
    // to when the timed ones end.
    if (_requests.empty()) _requests.push_back({.Scale = Time::Scale(), .EndTime = Infinity});
    Push({scale, blendSpeed, Time::UnscaledNow() + seconds});
}

void TimeScaleManager::Set(float scale, float blendSpeed) {
    _requests.clear();
    if (blendSpeed > 0)
        Push({scale, blendSpeed, Infinity});
    else
        Apply(scale);
}

void TimeScaleManager::Push(Request request) {
    _requests.push_back(request);
    if (request.BlendSpeed <= 0) Apply(request.Scale);
}

void TimeScaleManager::Advance() {
    if (_requests.empty()) return;
    const auto hasEnded = [](const Request& request) { return request.EndTime <= Time::UnscaledNow(); };
    const bool fallsBack = hasEnded(_requests.back());
    std::erase_if(_requests, hasEnded);

    const Request ruling = _requests.back();
    const float blended = Lerp(Time::Scale(), ruling.Scale, ruling.BlendSpeed * Time::UnscaledDelta());
    // Snapping to the exact goal also lets the comparison with 1 in Apply succeed after a blend.
    const bool arrives = fallsBack || ruling.BlendSpeed <= 0 || std::abs(blended - ruling.Scale) < ArrivalGap;
    Apply(arrives ? ruling.Scale : blended);
    // Once only the endless request is left and reached, the stack is emptied, and Advance stops
    // writing the scale each frame.
    if (arrives && _requests.size() == 1) _requests.clear();
}

void TimeScaleManager::Apply(float scale) const {
    Time::SetScale(scale);
    if (scale == 1 && _normalPhysicsStep) Time::SetPhysicsStep(*_normalPhysicsStep);
}

}  // namespace engine
