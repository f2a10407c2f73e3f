#pragma once

#include "vehicle/camera/FollowCamera.h"

namespace Rudvane {

/// The follow camera that works late in every frame.
class CameraController : public FollowCamera {
protected:
    void PhysicsStep() override { UpdateSpeed(); }
    void LateFrameStep() override { UpdateCamera(); }
};

}  // namespace Rudvane
