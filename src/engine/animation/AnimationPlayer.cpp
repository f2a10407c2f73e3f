/*
 * Plays motions as a stack of layers, the newest last. Play adds a layer, and while the component
 * is enabled each animation phase advances all layers, drops those hidden below a full one, writes
 * the blended pose and then raises the events that the leading clip passed. A layer's share only
 * grows, and the lowest layer is always at full share, so the weights handed to the blender add up
 * to 1.
 */
#include "engine/animation/AnimationPlayer.h"

#include <algorithm>

#include "engine/core/Phase.h"

namespace engine {

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Field("PlayOnStart", &AnimationPlayer::PlayOnStart);
    type.Field("OnEvent", &AnimationPlayer::OnEvent);
    type.Operation("Play", Overload<const ClipTransition&>(&AnimationPlayer::Play));
    type.Operation("Stop", &AnimationPlayer::Stop);
    type.ExecutionOrder(-1000);
}
ENGINE_REGISTER(AnimationPlayer);

void AnimationPlayer::Created() {
    Play(PlayOnStart);
}

void AnimationPlayer::Enabled() {
    OnPhase(Phase::Animation).Add({this, &AnimationPlayer::Advance});
}

void AnimationPlayer::Disabled() {
    OnPhase(Phase::Animation).Remove({this, &AnimationPlayer::Advance});
}

void AnimationPlayer::Play(const ClipTransition& transition) {
    Play(MixerTransition2D{{{transition.Clip}}, transition.Fade, transition.Speed});
}

void AnimationPlayer::Play(const MixerTransition2D& transition) {
    // Without a fade, or with nothing to fade from, the layer starts full. A layer that starts
    // below 1 thus has a Fade above 0, which Advance divides by.
    Layer layer{transition, 0, _layers.empty() || transition.Fade <= 0 ? 1.0f : 0.0f};
    // Children without a clip must go before weights are worked out, or they would take a part of
    // them. As no empty motion is stacked, LeadingClip always has a weight to pick.
    std::erase_if(layer.Motion.Clips, [](const MixerTransition2D::Child& child) { return !child.Clip; });
    if (!layer.Motion.Clips.empty()) _layers.push_back(std::move(layer));
}

Ref<AnimationClip> AnimationPlayer::LeadingClip() const {
    if (_layers.empty()) return nullptr;
    const MixerTransition2D& motion = _layers.back().Motion;
    const std::vector<float> weights = motion.WeightsAt(_parameter);
    return motion.Clips[static_cast<size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin())].Clip;
}

void AnimationPlayer::Advance() {
    if (_layers.empty()) return;
    const double from = _layers.back().Time;
    for (Layer& layer : _layers) {
        layer.Time += Time::Delta() * std::max(layer.Motion.Speed, 0.0f);
        if (layer.Share < 1) layer.Share = Clamp01(layer.Share + Time::Delta() / layer.Motion.Fade);
    }
    const double to = _layers.back().Time;
    const Ref<AnimationClip> leading = LeadingClip();

    const auto opaque =
        std::find_if(_layers.rbegin(), _layers.rend(), [](const Layer& layer) { return layer.Share >= 1; });
    // `base()` points one past the element found, hence the - 1. Shares of 1, 1 and 0.4 lose the
    // first layer.
    _layers.erase(_layers.begin(), opaque.base() - 1);
    ShowLayers();
    if (leading) RaiseEvents(*leading, from, to);
}

void AnimationPlayer::ShowLayers() {
    // What the newer layers leave over: a newest layer at 0.25 above a full one gives weights of
    // 0.25 and 0.75.
    float remaining = 1;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        const std::vector<float> weights = layer->Motion.WeightsAt(_parameter);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (const Ref<AnimationClip> clip = layer->Motion.Clips[i].Clip)
                _blender.Add(GetTransform(), *clip, clip->TimeAfter(layer->Time),
                             weights[i] * layer->Share * remaining);
        }
        remaining *= 1 - layer->Share;
    }
    _blender.Apply();
}

void AnimationPlayer::RaiseEvents(const AnimationClip& clip, double from, double to) const {
    for (const AnimationEvent& event : clip.Events) {
        // Finds the event's first occurrence at or after `from`. For a looping clip of 2 s with an
        // event at 0.5, a step from 2.4 to 2.6 gives one loop and 2.5, which is raised. The end is
        // left out, so an event exactly at `to` falls to the next step. A step longer than the
        // clip raises an event once.
        const double loops = clip.Loop ? std::max(std::ceil((from - event.Time) / clip.Length), 0.0) : 0;
        const double next = event.Time + loops * clip.Length;
        if (from <= next && next < to) OnEvent.Invoke(event.Name);
    }
}

}  // namespace engine
