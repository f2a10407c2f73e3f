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

void DemoKeyHints::LateFrameStep() {
    const Ref<PlayerController> rig = PlayerController::Instance();
    const Ref<CarController> car = rig && !rig->IsDoomed() ? rig->Car() : nullptr;
    const std::vector<Ref<SimpleCharacterController>> walkers = FindAllInScene<SimpleCharacterController>();
    const bool onFoot = !car && !walkers.empty();
    const Ref<FollowCamera> camera = car ? rig->FindInChildren<FollowCamera>() : nullptr;

    const auto show = [](const Ref<SceneObject>& hint, bool shown) {
        if (hint && hint->IsActiveSelf() != shown) hint->SetActive(shown);
    };
    show(GetInOrOut, onFoot ? walkers.front()->CarInReach() != nullptr : car && rig->CanExitFromCar());
    show(Hitch, car && car->CanHitchOrUnhitch());
    show(Camera, camera && camera->HasOtherViews());
}

}  // namespace Rudvane
