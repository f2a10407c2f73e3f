#include "engine/render/ModelParts.h"

#include "engine/Core.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace engine {

void ModelParts::Describe(Type<ModelParts>& type) {
    const int beforeBodiesAndColliders = -2000;
    type.ExecutionOrder(beforeBodiesAndColliders);
    type.Field("Model", &ModelParts::Model).Needed();
    type.Bare("Model");
}
ENGINE_REGISTER(ModelParts);

std::string ModelParts::Validate() const {
    if (!Model) return {};
    // The parts that a model fills are the object's own children; what lies deeper, as a wheel's rim, may take its mesh
    // from a file of its own, which reports it when it cannot be read.
    for (const Transform* part : GetTransform().ChildrenView()) {
        const Ref<MeshRenderer> renderer = part->Find<MeshRenderer>();
        const Ref<MeshCollider> collider = part->Find<MeshCollider>();
        const bool waits = (renderer && !renderer->SharedMesh()) || (collider && !collider->GetMesh());
        if (waits && !Model->FindPart(part->ObjectName()).As<Mesh>()) {
            return fmt::format("the model '{}' has no mesh for the part '{}': it is made for something else",
                               Model->AssetPath(), part->ObjectName());
        }
    }
    return {};
}

void ModelParts::Created() {
    for (const auto& [name, pose] : Model->NodePoses) {
        const Ref<Transform> part = GetTransform().FindDescendant(name);
        if (!part) continue;
        part->SetLocalPose(pose.Position, pose.Rotation);

        const Ref<Mesh> mesh = Model->FindPart(name).As<Mesh>();
        const Ref<MeshRenderer> renderer = part->Find<MeshRenderer>();
        const Ref<MeshCollider> collider = part->Find<MeshCollider>();
        if (renderer && !renderer->SharedMesh()) renderer->SetMesh(mesh);
        if (collider && !collider->GetMesh()) collider->SetMesh(mesh);
    }
}

}  // namespace engine
