#include "utils/motion/MouseMoveCameraXZ.h"

#include "engine/input/Input.h"
#include "utils/helpers/InterfaceHelpers.h"
#include "utils/helpers/VectorHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void MouseMoveCameraXZ::Describe(Type<MouseMoveCameraXZ>& type) {
    type.Field("_cameraTransform", &MouseMoveCameraXZ::_cameraTransform);
    type.Field("_camera", &MouseMoveCameraXZ::_camera).Needed();
    // A negative one pans with the drag.
    type.Field("_moveSpeed", &MouseMoveCameraXZ::_moveSpeed, ranges::Offsets);
}
ENGINE_REGISTER(MouseMoveCameraXZ);

void MouseMoveCameraXZ::FrameStep() {
    const Input& input = Service<Input>();
    if (HelpersAndExtensions::IsOverUI(input.PointerPosition())) return;
    GetTransform().SetPosition(_camera->GetTransform().Position());

    if (input.Pointer().Pressed()) {
        _dragOrigin = input.PointerPosition();
        _transformOriginPosition = _cameraTransform->Position();
        _isDragStarted = true;
    }
    if (input.Pointer().Held() && _isDragStarted) {
        const Vector2 drag = _camera->ScreenToViewport(_dragOrigin - input.PointerPosition());
        const Vector3 pan = HelpersAndExtensions::RelativeTo({drag.x, 0, drag.y}, _camera->GetTransform());
        _cameraTransform->SetPosition(_transformOriginPosition + pan * _moveSpeed);
    }
    if (input.Pointer().Released()) _isDragStarted = false;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
