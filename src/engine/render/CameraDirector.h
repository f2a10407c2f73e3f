#pragma once

#include "engine/render/VirtualCamera.h"

namespace engine {

class Camera;

/// While enabled, gives the camera on its object (else the main camera) the foremost virtual camera's shot, easing
/// over from wherever that camera was, unless it looked at something else. Without a virtual camera it leaves the
/// camera alone.
class CameraDirector : public Component {
public:
    float BlendTime = 1.5f;  ///< s, unscaled: a run ends in slow motion

    static void Describe(Type<CameraDirector>& type);

protected:
    void LateFrameStep() override;
    void Disabled() override {
        _live = nullptr;
        _target = nullptr;
    }

private:
    void CutTo(Ref<VirtualCamera> next, const Camera& camera);

    Ref<VirtualCamera> _live;
    Ref<Transform> _target;  ///< what the live shot looks at
    Shot _from;
    float _elapsed = 0;
};

}  // namespace engine
