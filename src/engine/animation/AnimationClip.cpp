/*
 * Describes the fields of clips and transitions for loading, checks a clip's keys, and does the
 * arithmetic that playback rests on: where a clip stands in time and how much each clip of a mixer
 * weighs. Validate keeps the rules that the sampling code relies on, namely a length above 0,
 * sorted times and matching key counts.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationChannel::Describe(Type<AnimationChannel>& type) {
    type.Field("Target", &AnimationChannel::Target);
    type.Field("Times", &AnimationChannel::Times, engine::ranges::Durations);
    type.Field("Position", &AnimationChannel::Position, engine::ranges::Positions);
    // Read from angles: any finite one is a rotation, and one that is not gives no number.
    type.Field("Rotation", &AnimationChannel::Rotation, engine::ranges::Default);
    type.Field("Scale", &AnimationChannel::Scale, engine::ranges::Scales);
    type.Field("Active", &AnimationChannel::Active);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time, engine::ranges::Durations);
    type.Field("Name", &AnimationEvent::Name);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::Length, engine::ranges::Durations);
    type.Field("Loop", &AnimationClip::Loop);
    type.Field("Channels", &AnimationClip::Channels);
    type.Field("Events", &AnimationClip::Events);
}
ENGINE_REGISTER(AnimationClip);

void ClipTransition::Describe(Type<ClipTransition>& type) {
    type.Field("Clip", &ClipTransition::Clip).Bare("Clip");
    type.Field("Fade", &ClipTransition::Fade, engine::ranges::Durations);
    type.Field("Speed", &ClipTransition::Speed, engine::ranges::Factors);
}

void MixerTransition2D::Child::Describe(Type<Child>& type) {
    type.Field("Clip", &Child::Clip);
    // A point in the units of whatever the code blends by.
    type.Field("At", &Child::At, engine::ranges::Default);
}

void MixerTransition2D::Describe(Type<MixerTransition2D>& type) {
    type.Field("Clips", &MixerTransition2D::Clips).Bare("Clips");
    type.Field("Fade", &MixerTransition2D::Fade, engine::ranges::Durations);
    type.Field("Speed", &MixerTransition2D::Speed, engine::ranges::Factors);
}

float AnimationClip::TimeAfter(double seconds) const {
    // With a Length of 2, 5 s of play gives 1 when looping and 2 when not. The sum is done in
    // double and narrowed last, so a long play time keeps its precision.
    return static_cast<float>(Loop ? std::fmod(seconds, Length) : std::min<double>(seconds, Length));
}

std::string AnimationClip::Validate() const {
    if (Length <= 0) return "Length must be above 0";
    for (const AnimationChannel& channel : Channels) {
        // Sampling finds its key by binary search, which needs ascending times. Equal neighbours
        // pass.
        if (!std::is_sorted(channel.Times.begin(), channel.Times.end()))
            return fmt::format("the Times of '{}' are out of order", channel.Target);
        // A list of no keys or one needs no times, and without Times any count can be spread
        // evenly. Three rotations for two Times are refused.
        for (const size_t keys :
             {channel.Position.size(), channel.Rotation.size(), channel.Scale.size(), channel.Active.size()})
            if (keys > 1 && !channel.Times.empty() && keys != channel.Times.size())
                return fmt::format("'{}' has {} keys for {} Times", channel.Target, keys, channel.Times.size());
    }
    return {};
}

std::vector<float> MixerTransition2D::WeightsAt(Vector2 parameter) const {
    // Gradient bands: a clip fades out along the line to each other clip, and the furthest faded line counts.
    std::vector<float> weights;
    float total = 0;
    for (const Child& own : Clips) {
        float weight = 1;
        for (const Child& other : Clips) {
            const Vector2 line = other.At - own.At;
            // The line is zero for the clip itself and for others at the same point, and would
            // divide by zero.
            if (line != Vector2::Zero)
                weight = std::min(weight, Clamp01(1 - Dot(parameter - own.At, line) / line.LengthSquared()));
        }
        weights.push_back(weight);
        total += weight;
    }
    for (float& weight : weights) weight /= total;  // the nearest clip weighs a half at least
    return weights;
}

}  // namespace engine
