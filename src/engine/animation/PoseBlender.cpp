/*
 * Blends the keys of several clips into one pose. Add is called for each clip with its weight and
 * gathers values in joints by name, then Apply writes them to the objects and clears the weights
 * for the next round. Each joint keeps the pose its object had when first named, which fills in
 * for any weight short of 1.
 */
#include "engine/animation/PoseBlender.h"

#include <algorithm>

namespace engine {
namespace {

/// Where `time` falls among a channel's keys: 1.5 is halfway from the second key to the third.
float KeyPosition(const std::vector<float>& times, size_t keys, float time, float length) {
    // Covers channels without Times and those of a single key, which gives 0. Five keys halfway
    // through the clip give 2.
    if (times.size() != keys) return Clamp01(time / length) * static_cast<float>(keys - 1);
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (next == 0) return 0;
    // Times 0, 1 and 3 at time 2 give 1 + 0.5. Before the first key and after the last, that key
    // is held.
    return static_cast<float>(next - 1) + (next < keys ? InverseLerp(times[next - 1], times[next], time) : 0);
}

template <class T>
T Mix(T from, T to, float t) {
    return Lerp(from, to, t);
}

Quaternion Mix(Quaternion from, Quaternion to, float t) {
    return Slerp(from, to, t);
}

// Holds the earlier key until the next is reached, as a switch has nothing between.
bool Mix(bool from, bool, float) {
    return from;
}

template <class T>
T Sample(const std::vector<T>& keys, const std::vector<float>& times, float time, float length) {
    const float position = KeyPosition(times, keys.size(), time, length);
    const auto index = static_cast<size_t>(position);
    return Mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], position - static_cast<float>(index));
}

}  // namespace

template <class T>
void PoseBlender::Blend<T>::Add(T value, float weight) {
    // A running weighted mean, since rotations can only be mixed in pairs: 10 at weight 0.25, then
    // 20 at 0.75, gives 17.5.
    Value = Weight > 0 ? Mix(Value, value, weight / (Weight + weight)) : value;
    Weight += weight;
}

template <class T>
std::optional<T> PoseBlender::Blend<T>::Take(T rest) {
    const bool isKeyed = Weight > 0;
    // Once keys stop, one more call returns the rest value, so the object goes back to it. After
    // that nothing is written, and other code can move the object.
    if (!std::exchange(WasWritten, isKeyed) && !isKeyed) return std::nullopt;
    // If only a clip of weight 0.4 keys this property, the rest pose supplies the other 0.6.
    if (Weight < 1) Add(rest, 1 - Weight);
    Weight = 0;
    return Value;
}

void PoseBlender::Add(Transform& root, const AnimationClip& clip, float time, float weight) {
    if (weight <= 0) return;
    for (const AnimationChannel& channel : clip.Channels) {
        const auto add = [&](auto& blend, const auto& keys) {
            if (!keys.empty()) blend.Add(Sample(keys, channel.Times, time, clip.Length), weight);
        };
        Joint& joint = JointNamed(root, channel.Target);
        add(joint.Position, channel.Position);
        add(joint.Rotation, channel.Rotation);
        add(joint.Scale, channel.Scale);
        add(joint.Active, channel.Active);
    }
}

void PoseBlender::Apply() {
    for (auto& [name, joint] : _joints) {
        if (!joint.Target) continue;
        if (const auto position = joint.Position.Take(joint.RestPosition)) joint.Target->SetLocalPosition(*position);
        if (const auto rotation = joint.Rotation.Take(joint.RestRotation)) joint.Target->SetLocalRotation(*rotation);
        if (const auto scale = joint.Scale.Take(joint.RestScale)) joint.Target->SetLocalScale(*scale);
        if (const auto active = joint.Active.Take(joint.RestActive))
            joint.Target->GetSceneObject().SetActive(*active >= 0.5f);
    }
}

PoseBlender::Joint& PoseBlender::JointNamed(Transform& root, const std::string& name) {
    const auto [entry, isNew] = _joints.try_emplace(name);
    Joint& joint = entry->second;
    // A failed search also leaves its entry, without a target, so each name is looked up and its
    // error logged just once. An object added under that name later is not picked up.
    if (!isNew) return joint;

    const Ref<Transform> target = name.empty() ? Ref<Transform>(&root) : root.FindDescendant(name);
    if (target)
        joint = {target, target->LocalPosition(), target->LocalScale(), target->LocalRotation(),
                 target->GetSceneObject().IsActiveSelf()};
    else if (!root.IsDoomed())  // the bones of a figure that is being destroyed can no longer be found
        Log::Error("there is no '{}' to animate below '{}'", name, root.ObjectName());
    return joint;
}

}  // namespace engine
