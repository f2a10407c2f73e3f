#pragma once

#include "engine/animation/PoseBlender.h"

namespace engine {

/// Plays clips and 2D mixers on its object and those below, fading from each to the next, on scaled time.
class AnimationPlayer : public Component {
public:
    ClipTransition PlayOnStart;
    WiredEvent<const std::string&> OnEvent;  ///< raised with the name of each event that the leading clip passes

    /// Without a clip nothing changes.
    void Play(const ClipTransition& transition);
    void Play(const MixerTransition2D& transition);
    /// Leaves the objects as they stand.
    void Stop() { _layers.clear(); }

    /// The point that blends the clips of a mixer.
    Vector2 MixerParameter() const { return _parameter; }
    void SetMixerParameter(Vector2 parameter) { _parameter = parameter; }

    /// The clip that weighs most in what was played last.
    Ref<AnimationClip> LeadingClip() const;

    static void Describe(Type<AnimationPlayer>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    /// One call of Play. A single clip is a mixer of one.
    struct Layer {
        MixerTransition2D Motion;
        double Time = 0;  ///< s played
        float Share = 1;  ///< how far it has taken over from the layers before it
    };

    void Advance();
    void ShowLayers();
    void RaiseEvents(const AnimationClip& clip, double from, double to) const;

    std::vector<Layer> _layers;
    PoseBlender _blender;
    Vector2 _parameter;
};

}  // namespace engine
