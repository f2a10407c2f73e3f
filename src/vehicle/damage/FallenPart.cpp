#include "vehicle/damage/FallenPart.h"

namespace Rudvane {

using namespace engine;

namespace {

/// A part that has fallen this far below where it came off has gone past the land's edge, or down a drop that no one
/// follows it into.
constexpr float LostDepth = 50;  // m

}  // namespace

ENGINE_REGISTER(FallenPart);

void FallenPart::Mark(SceneObject& object) {
    const Ref<FallenPart> fallen = object.Find<FallenPart>();
    if (!fallen || fallen->IsDoomed()) object.Add<FallenPart>();
}

void FallenPart::TakeBack(SceneObject& object) {
    const Ref<FallenPart> fallen = object.Find<FallenPart>();
    if (!fallen) return;
    fallen->SetEnabled(false);
    fallen->Destroy();
    object.SetActive(true);
}

void FallenPart::Started() {
    _floor = GetTransform().Position().y - LostDepth;
}

void FallenPart::FrameStep() {
    if (GetTransform().Position().y < _floor) GetSceneObject().SetActive(false);
}

}  // namespace Rudvane
