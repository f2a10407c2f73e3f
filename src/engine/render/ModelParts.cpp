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
