/*
 * Works out which mesh and which materials an object shows, and hands them to the render queue
 * with the object's matrix. Drawing, bounds and material lookup go through `SharedMesh`, so once
 * `OwnMesh` has made a copy they follow it at the same moment. A renderer without a mesh is valid:
 * it submits nothing.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("Mesh", &MeshRenderer::_mesh);
    type.Field("Slots", &MeshRenderer::Slots);
    type.Bare("Mesh");
}
ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    // The comparison is with the mesh being drawn. Setting the asset again after `OwnMesh`
    // therefore drops the private copy and its changes, while setting the copy itself changes
    // nothing.
    if (mesh == SharedMesh()) return;
    _mesh = mesh;
    _ownMesh = nullptr;
}

Ref<Mesh> MeshRenderer::OwnMesh() {
    if (!_ownMesh && _mesh) _ownMesh = _mesh->Copy(this);
    return _ownMesh;
}

int MeshRenderer::SlotIndex(std::string_view slot) const {
    const Ref<Mesh> mesh = SharedMesh();
    if (!mesh) return -1;
    const std::vector<SubMesh>& parts = mesh->Data().SubMeshes;
    const auto found = std::ranges::find(parts, slot, &SubMesh::Slot);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

Ref<Material> MeshRenderer::SharedMaterial(int index) const {
    // The list comes before the range check, so a listed material is found even at an index beyond
    // the sub-meshes.
    if (const Ref<Material> listed = Renderer::SharedMaterial(index)) return listed;
    const Mesh* mesh = SharedMesh().Get();
    if (!mesh || index < 0 || index >= std::ssize(mesh->Data().SubMeshes)) return nullptr;

    const auto slotted = Slots.find(mesh->Data().SubMeshes[index].Slot);
    // A slot that is present but holds no material falls through to the mesh's default.
    if (slotted != Slots.end() && slotted->second) return slotted->second;
    return index < std::ssize(mesh->DefaultMaterials) ? mesh->DefaultMaterials[index] : nullptr;
}

int MeshRenderer::MaterialCount() const {
    const Ref<Mesh> mesh = SharedMesh();
    // Three sub-meshes with one listed material count as 3, so those filled by slot or default are
    // included.
    return std::max(Renderer::MaterialCount(), mesh ? static_cast<int>(mesh->Data().SubMeshes.size()) : 0);
}

std::optional<Bounds> MeshRenderer::WorldBoundsBelow(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : object.FindAllInChildren<MeshRenderer>()) {
        // The first box seeds the union, so no default box can stretch it.
        if (!all) all = renderer->WorldBounds();
        all->Encapsulate(renderer->WorldBounds());
    }
    return all;
}

Bounds MeshRenderer::LocalBounds() const {
    const Ref<Mesh> mesh = SharedMesh();
    return mesh ? mesh->LocalBounds() : Bounds{};
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (const Ref<Mesh> mesh = SharedMesh()) queue.Add(*mesh, Materials(), GetTransform().LocalToWorld());
}

void MeshRenderer::ForEachDrawnMesh(const std::function<bool(const Bounds&)>& wanted,
                                    const std::function<void(const Mesh&, const Matrix4&)>& visit) const {
    const Ref<Mesh> mesh = SharedMesh();
    if (mesh && wanted(WorldBounds())) visit(*mesh, GetTransform().LocalToWorld());
}

std::string MeshRenderer::Validate() const {
    for (const auto& [slot, material] : Slots) {
        // Slot names can only be checked against a mesh; without one, any are accepted.
        if (_mesh && SlotIndex(slot) < 0) return fmt::format("mesh '{}' has no slot '{}'", _mesh->AssetName(), slot);
    }
    return {};
}

}  // namespace engine
