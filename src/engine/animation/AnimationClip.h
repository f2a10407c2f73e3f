#pragma once

#include "engine/Core.h"

namespace engine {

/// The keys of one object. A list of one key holds that value; longer lists are joined by straight blends.
struct AnimationChannel {
    std::string Target;             ///< the name of an object at any depth below the player; empty for its own
    std::vector<float> Times;       ///< s, one for each key; left out, the keys are spread evenly over the clip
    std::vector<Vector3> Position;  ///< local, like the two below
    std::vector<Quaternion> Rotation;
    std::vector<Vector3> Scale;
    std::vector<bool> Active;  ///< switches at each key

    static void Describe(Type<AnimationChannel>& type);
};

/// A named moment of a clip.
struct AnimationEvent {
    float Time = 0;  ///< s
    std::string Name;

    static void Describe(Type<AnimationEvent>& type);
};

/// A data asset of keyed motion.
class AnimationClip : public Asset {
public:
    float Length = 1;  ///< s
    bool Loop = false;
    std::vector<AnimationChannel> Channels;
    std::vector<AnimationEvent> Events;

    /// Where the clip stands after playing for that long: wrapped when it loops, else held at its end.
    float TimeAfter(double seconds) const;

    std::string Validate() const override;
    static void Describe(Type<AnimationClip>& type);
};

/// One clip to play, and how to get there.
struct ClipTransition {
    Ref<AnimationClip> Clip;
    float Fade = 0.25f;  ///< s over which it takes over from what played before
    float Speed = 1;

    static void Describe(Type<ClipTransition>& type);
};

/// Clips placed on a plane and blended by a point on it, such as steering and throttle.
struct MixerTransition2D {
    struct Child {
        Ref<AnimationClip> Clip;
        Vector2 At;

        static void Describe(Type<Child>& type);
    };

    std::vector<Child> Clips;
    float Fade = 0.25f;  ///< s over which it takes over from what played before
    float Speed = 1;

    /// One weight for each clip. They sum to 1, and a clip plays alone at its own point.
    std::vector<float> WeightsAt(Vector2 parameter) const;

    static void Describe(Type<MixerTransition2D>& type);
};

}  // namespace engine
