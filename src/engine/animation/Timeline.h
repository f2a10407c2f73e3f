#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class AudioClip;

/// A stretch of a track. While it lasts, it does to the track's bound object whichever of these are set.
struct TimelineClip {
    float Start = 0;        ///< s
    float Duration = 1;     ///< s
    bool Activate = false;  ///< the object is active during such clips, and inactive between them
    Ref<AnimationClip> Animation;
    Ref<AudioClip> Sound;  ///< played once, by the object's audio source

    static void Describe(Type<TimelineClip>& type);
};

/// A named row of clips. The player binds it to an object of the scene; unbound, it does nothing.
struct TimelineTrack {
    std::string Name;
    std::vector<TimelineClip> Clips;

    static void Describe(Type<TimelineTrack>& type);
};

/// A data asset that lays out a cut scene.
class Timeline : public Asset {
public:
    std::vector<TimelineTrack> Tracks;
    float MinDuration = 0;  ///< s

    /// Seconds to the end of the last clip, or MinDuration if that is longer.
    double Duration() const;

    static void Describe(Type<Timeline>& type);
};

}  // namespace engine
