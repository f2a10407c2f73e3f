/*
 * Manages the scene objects that hold generated content: replacing a holder with an empty one, and
 * adding children that collide with generated triangles.
 */
#include "engine/road/Generated.h"

#include "engine/Core.h"
#include "engine/content/ReferenceKind.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

const ReferenceKind ColliderTemplate = TemplateWith<MeshCollider>("a template for a generated collider");

Transform& RenewGenerated(Ref<SceneObject>& holder, std::string name, Transform& parent) {
    if (holder) {
        holder->SetActive(false);
        holder->Destroy();
    }
    holder = SceneObject::Create(std::move(name), &parent);
    return holder->GetTransform();
}

void AddGeneratedCollider(Transform& parent, std::string name, Ref<SceneObject> kind, MeshData triangles) {
    const Ref<SceneObject> object = kind ? Instantiate(kind, &parent) : SceneObject::Create(name, &parent);
    // Set after creation because a copied template does not come with this name.
    object->SetName(std::move(name));
    // A template's own MeshCollider takes the triangles if it has one; otherwise one is added.
    object->FindOrAdd<MeshCollider>()->SetMesh(Mesh::Create(object, std::move(triangles)));
}

}  // namespace engine
