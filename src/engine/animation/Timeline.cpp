/*
 * Registers the cut-scene asset with its tracks and clips as named fields, and works out how long
 * it lasts.
 */
#include "engine/animation/Timeline.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("Start", &TimelineClip::Start, engine::ranges::Durations);
    type.Field("Duration", &TimelineClip::Duration, engine::ranges::Durations);
    type.Field("Activate", &TimelineClip::Activate);
    type.Field("Animation", &TimelineClip::Animation);
    type.Field("Sound", &TimelineClip::Sound);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("Name", &TimelineTrack::Name);
    type.Field("Clips", &TimelineTrack::Clips);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("Tracks", &Timeline::Tracks);
    type.Field("MinDuration", &Timeline::MinDuration, engine::ranges::Durations);
}
ENGINE_REGISTER(Timeline);

// Clips may overlap or stand in any order, since only the latest end counts: with MinDuration 2,
// clips of 0 + 1 and 1.5 + 1 give 2.5. Without clips the result is MinDuration.
double Timeline::Duration() const {
    float duration = MinDuration;
    for (const TimelineTrack& track : Tracks)
        for (const TimelineClip& clip : track.Clips) duration = std::max(duration, clip.Start + clip.Duration);
    return duration;
}

}  // namespace engine
