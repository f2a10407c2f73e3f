#pragma once

#include "engine/Core.h"
#include "engine/animation/Tween.h"

namespace engine {

class AudioClip;

/// One step of a feedback player. It does whichever of its effects are set.
struct Feedback {
    float Delay = 0;  ///< scaled seconds after the play call

    Ref<AudioClip> Sound;
    float Volume = 1;        ///< times the intensity
    float SpatialBlend = 1;  ///< 0 is heard alike everywhere, 1 comes from the position

    Ref<SceneObject> Spawn;  ///< a template made at the position, such as a burst of particles
    float Lifetime = 3;      ///< s until the spawned object is destroyed

    Ref<Transform> Punch;   ///< swells and settles
    Ref<Transform> Shake;   ///< trembles about its local position
    float Strength = 0.2f;  ///< times the intensity: a share of the scale, or local units
    float Duration = 0.3f;  ///< unscaled seconds of a punch or shake

    WiredEvent<Vector3> Call;  ///< raised with the position

    static void Describe(Type<Feedback>& type);
};

/// Plays a list of effects at a position, with an intensity.
class FeedbackPlayer : public Component {
public:
    std::vector<Feedback> Feedbacks;
    bool PlayOnStart = false;

    /// At its own position, with intensity 1.
    void PlayFeedbacks();
    /// A change of direction reverses the order of the list, for this play and the later ones. A player that is
    /// disabled or inactive plays nothing.
    void PlayFeedbacks(Vector3 position, float intensity, bool changeDirection = false);
    /// Drops the steps that still wait, and settles whatever is being punched or shaken.
    void StopFeedbacks();
    /// Whether a step still waits, or a punch or shake runs. Sounds and spawned objects live on their own.
    bool IsPlaying() const;

    static void Describe(Type<FeedbackPlayer>& type);

protected:
    void Started() override;
    void Disabled() override { StopFeedbacks(); }

private:
    void Perform(const Feedback& feedback, Vector3 position, float intensity);
    void Wobble(Ref<Transform> target, const char* kind, float seconds, std::function<void(float)> show);

    std::vector<Tween> _wobbles;
    Lifeline _waitingSteps;
    std::vector<RoutineHandle> _delays;
    bool _reversed = false;
};

}  // namespace engine
