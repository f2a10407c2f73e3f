#include "utils/motion/Parenting.h"

#include "engine/render/MeshRenderer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void Unparenter::Describe(Type<Unparenter>& type) {
    type.Field("_unparentOnAwake", &Unparenter::_unparentOnAwake);
    type.Operation("Unparent", Overload<>(&Unparenter::Unparent));
    type.Operation("Unparent", Overload<Ref<Transform>>(&Unparenter::Unparent));
}
ENGINE_REGISTER(Unparenter);

void Unparenter::Created() {
    if (_unparentOnAwake) Unparent();
}

void CenterParent::Describe(Type<CenterParent>& type) {
    type.Field("_toMeshCenter", &CenterParent::_toMeshCenter);
    type.Operation("CenterParentToTarget", &CenterParent::CenterParentToTarget);
}
ENGINE_REGISTER(CenterParent);

void CenterParent::CenterParentToTarget() {
    if (_toMeshCenter)
        CenterParentToMesh();
    else
        CenterParentToChild();
}

void CenterParent::CenterParentToMesh() {
    if (const auto renderer = FindInChildren<MeshRenderer>())
        MoveWithout({&renderer->GetTransform()}, renderer->WorldBounds().Center);
}

void CenterParent::CenterParentToChild() {
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    if (children.empty()) return;
    Vector3 sum;
    for (const Ref<Transform>& child : children) sum += child->Position();
    MoveWithout(children, sum / static_cast<float>(children.size()));
}

void CenterParent::MoveWithout(const std::vector<Ref<Transform>>& staying, Vector3 position) {
    const Vector3 shift = position - GetTransform().Position();
    GetTransform().SetPosition(position);
    for (const Ref<Transform>& transform : staying) transform->SetPosition(transform->Position() - shift);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
