#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// Keeps its object turned towards a target, like a damper towards its wheel.
class LookAtTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 LocalPositionOffset;  ///< added to the direction, in the parent's space
    engine::Vector3 RotationOffset;       ///< Euler degrees, applied in the object's own space

    static void Describe(engine::Type<LookAtTransform>& type);

protected:
    void LateFrameStep() override;
};

}  // namespace Rudvane
