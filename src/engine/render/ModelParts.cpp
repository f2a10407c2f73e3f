#include "engine/render/ModelParts.h"

#include <fmt/ranges.h>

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
    // A part may still wait because the file of its own mesh could not be read, which that file reports; a model that
    // fills none of them is one made for something else.
    std::vector<std::string> waiting;
    std::vector<const Transform*> below(GetTransform().ChildrenView().begin(), GetTransform().ChildrenView().end());
    for (std::size_t index = 0; index < below.size(); ++index) {
        const Transform& part = *below[index];
        if (part.Find<ModelParts>()) continue;  // what is below a model of its own is fitted to that one
        const Ref<MeshRenderer> renderer = part.Find<MeshRenderer>();
        const Ref<MeshCollider> collider = part.Find<MeshCollider>();
        if ((renderer && !renderer->SharedMesh()) || (collider && !collider->GetMesh())) {
            if (Model->FindPart(part.ObjectName()).As<Mesh>()) return {};
            waiting.push_back(part.ObjectName());
        }
        below.insert(below.end(), part.ChildrenView().begin(), part.ChildrenView().end());
    }
    if (waiting.empty()) return {};
    return fmt::format("the model '{}' is not made for the parts below: it has a mesh for none of {}",
                       Model->AssetPath(), fmt::join(waiting, ", "));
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
