#pragma once

#include "engine/Core.h"
#include "engine/render/Camera.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Pans a camera over the ground, against the drag of the pointer.
class MouseMoveCameraXZ : public engine::Component {
public:
    static void Describe(engine::Type<MouseMoveCameraXZ>& type);

protected:
    void FrameStep() override;

private:
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Ref<engine::Camera> _camera;
    float _moveSpeed = 0;  ///< m for a drag across the whole view

    engine::Vector2 _dragOrigin;  ///< pixels
    engine::Vector3 _transformOriginPosition;
    bool _isDragStarted = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
