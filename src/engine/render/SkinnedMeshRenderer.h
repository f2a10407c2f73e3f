#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// Shows a mesh bent by bones. The bending is done on the processor, and only for frames that are drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Ref<Transform>> Bones;  ///< in the order of the mesh's bind poses; a missing one stays at rest

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;
    /// A skin bends with its bones, away from the mesh at rest.
    void ForEachDrawnMesh(const std::function<bool(const Bounds&)>&,
                          const std::function<void(const Mesh&, const Matrix4&)>&) const override {}

    static void Describe(Type<SkinnedMeshRenderer>& type);

private:
    /// For each bone, mesh space to the world.
    std::vector<Matrix4> BoneMatrices(const Mesh& mesh) const;

    Ref<Mesh> _posed;
};

}  // namespace engine
