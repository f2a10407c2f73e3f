/*
 * Switches the key hints on and off to suit what the player can do at the moment. LateFrameStep
 * finds the player's car, looks up the walker and camera again if the car has changed or a new
 * look was asked for, and then sets each hint.
 */
#include "vehicle/demo/DemoKeyHints.h"

#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/demo/SimpleCharacterController.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(DemoKeyHints);

void DemoKeyHints::Describe(Type<DemoKeyHints>& type) {
    type.Field("GetInOrOut", &DemoKeyHints::GetInOrOut);
    type.Field("Hitch", &DemoKeyHints::Hitch);
    type.Field("Camera", &DemoKeyHints::Camera);
}

void DemoKeyHints::Enabled() {
    LookAgain();
    // Sets the hints at once, so that none left over from before is seen first.
    LateFrameStep();
}

void DemoKeyHints::Started() {
    LookAgain();  // what comes after it in the scene is there now
}

void DemoKeyHints::LateFrameStep() {
    const Ref<PlayerController> rig = PlayerController::Instance();
    const Ref<CarController> car = rig && !rig->IsDoomed() ? rig->Car() : nullptr;
    // The flag is needed because a null car equals the initial _car, and the walker would not be
    // looked for.
    if (!_looked || car != _car) {
        _looked = true;
        _car = car;
        // Includes inactive objects, so a walker that is switched off is found too; onFoot tests
        // whether it is active.
        _walker = FindInScene<SimpleCharacterController>(Inactive::Include);
        _camera = car ? rig->FindInChildren<FollowCamera>() : nullptr;
    }
    const bool onFoot = !car && _walker && _walker->IsActiveAndEnabled();

    const auto show = [](const Ref<SceneObject>& hint, bool shown) {
        // Touches the object only when its state differs.
        if (hint && hint->IsActiveSelf() != shown) hint->SetActive(shown);
    };
    show(GetInOrOut, onFoot ? _walker->CarInReach() != nullptr : car && rig->CanExitFromCar());
    show(Hitch, car && car->CanHitchOrUnhitch());
    show(Camera, car && _camera && _camera->HasOtherViews());
}

}  // namespace Rudvane
