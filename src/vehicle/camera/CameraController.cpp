/*
 * Registers CameraController with the engine; it describes no fields of its own.
 */
#include "vehicle/camera/CameraController.h"

namespace Rudvane {

ENGINE_REGISTER(CameraController);

}  // namespace Rudvane
