/*
 * Switches its own object off once, at start, if the input service reports a touch device.
 */
#include "game/presentation/HiddenOnTouchDevices.h"

#include "engine/input/Input.h"

namespace UI {

ENGINE_REGISTER(HiddenOnTouchDevices);

void HiddenOnTouchDevices::Started() {
    if (engine::Service<engine::Input>().IsTouchDevice()) GetSceneObject().SetActive(false);
}

}  // namespace UI
