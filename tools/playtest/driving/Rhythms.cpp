/*
 * Learns how obstacles repeat and predicts them from their own past. Watch records a pose each
 * frame, FindPeriod finds the shift at which the record best matches itself, and SeenFromLater
 * reads the future from one period back. Seconds become frames at the present frame length, so the
 * record only fits while that length stays steady.
 */
#include "playtest/driving/Rhythms.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/physics/RigidBody.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float Memory = 13;         // s
constexpr float ShortestPeriod = 1;  // s
constexpr float Comparison = 0.2f;   // s between the two moments compared, which tells a swing from its return

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(RoundToInt(std::max(seconds, 0.0f) / Time::UnscaledDelta()));
}

}  // namespace

void Rhythm::Watch() {
    if (!_body) return;
    _past.push_back({_body->GetTransform().Position(), _body->GetTransform().Rotation()});
    if (_past.size() > Frames(Memory)) _past.pop_front();
}

// Metres plus radians. A pendulum passes its middle twice per swing, in opposite directions; the
// second, earlier moment tells these apart. The period plus Frames(Comparison) must be less than
// the number of poses.
float Rhythm::Mismatch(std::size_t period) const {
    float sum = 0;
    for (const std::size_t moment : {_past.size() - 1, _past.size() - 1 - Frames(Comparison)}) {
        const Pose& late = _past[moment];
        const Pose& early = _past[moment - period];
        sum += Distance(late.Position, early.Position) + Angle(late.Rotation, early.Rotation) * Deg2Rad;
    }
    return sum;
}

void Rhythm::FindPeriod() {
    float least = Infinity;
    // Too short a record leaves the former period in place.
    for (std::size_t period = Frames(ShortestPeriod); period + Frames(Comparison) < _past.size(); ++period) {
        if (const float mismatch = Mismatch(period); mismatch < least) {
            least = mismatch;
            _period = period;
        }
    }
}

Rhythm::Pose Rhythm::SeenFromLater(Pose pose, float seconds) const {
    if (_past.size() <= _period) return pose;
    const Pose& now = _past.back();
    // With a period of 200 frames, 250 frames ahead is 50 into the cycle, so the pose from 150
    // frames ago serves.
    const Pose& later = _past[_past.size() - 1 - _period + Frames(seconds) % _period];
    const Quaternion back = now.Rotation * later.Rotation.Inverse();
    return {now.Position + back * (pose.Position - later.Position), back * pose.Rotation};
}

void FindRhythms(std::vector<Rhythm>& rhythms) {
    std::erase_if(rhythms, [](const Rhythm& rhythm) { return !rhythm.Body(); });
    const auto obstacleLayer = Layers::Find("Obstacle");
    for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>()) {
        if (!body->IsKinematic() || body->GetSceneObject().Layer() != obstacleLayer) continue;
        const auto isIt = [&](const Rhythm& rhythm) { return rhythm.Body() == body; };
        if (std::ranges::none_of(rhythms, isIt)) rhythms.emplace_back(body);
    }
}

}  // namespace playtest
