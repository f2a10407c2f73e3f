#pragma once

#include <map>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Mixes weighted samples of clips and writes the result to a hierarchy. Whatever weight is missing from 1 goes to the
/// pose that an object had when it was first animated; what no clip has keyed is left alone.
class PoseBlender {
public:
    void Add(Transform& root, const AnimationClip& clip, float time, float weight);
    /// Writes what was added since the last call.
    void Apply();

private:
    template <class T>
    struct Blend {
        T Value{};
        float Weight = 0;
        bool WasWritten = false;

        void Add(T value, float weight);
        /// Nothing unless it is keyed now or was the last time, which returns it to rest.
        std::optional<T> Take(T rest);
    };

    struct Joint {
        Ref<Transform> Target;
        Vector3 RestPosition, RestScale;
        Quaternion RestRotation;
        bool RestActive = true;
        Blend<Vector3> Position, Scale;
        Blend<Quaternion> Rotation;
        Blend<float> Active;
    };

    Joint& JointNamed(Transform& root, const std::string& name);

    std::map<std::string, Joint> _joints;
};

}  // namespace engine
