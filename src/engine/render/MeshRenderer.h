#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Shows a mesh. A sub-mesh takes the material at its place in the list, else the one for its slot, else the mesh's.
class MeshRenderer : public Renderer {
public:
    std::map<std::string, Ref<Material>> Slots;

    /// The mesh that is drawn: the asset, until `OwnMesh` has been asked for.
    Ref<Mesh> SharedMesh() const { return _ownMesh ? _ownMesh : _mesh; }
    void SetMesh(Ref<Mesh> mesh);
    /// This renderer's own copy of the mesh, made at first use and drawn from then on. None without a mesh.
    Ref<Mesh> OwnMesh();

    /// The place of a slot in the material list, or -1.
    int SlotIndex(std::string_view slot) const;

    Ref<Material> SharedMaterial(int index = 0) const override;
    Bounds LocalBounds() const override;
    void Submit(RenderQueue& queue) override;
    void ForEachDrawnMesh(const std::function<bool(const Bounds&)>& wanted,
                          const std::function<void(const Mesh&, const Matrix4&)>& visit) const override;
    std::string Validate() const override;

    /// The upright box in the world around the meshes on and below an object; none where there are none.
    static std::optional<Bounds> WorldBoundsBelow(const SceneObject& object);

    static void Describe(Type<MeshRenderer>& type);

protected:
    int MaterialCount() const override;

private:
    Ref<Mesh> _mesh;
    Ref<Mesh> _ownMesh;
};

}  // namespace engine
