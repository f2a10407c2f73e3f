/*
 * Bends a mesh by its bones and hands the result to the queue as an ordinary mesh. BoneMatrices()
 * serves both Submit(), which blends each vertex from four bones, and WorldBounds(), so the box
 * follows the same pose as the picture. The bent vertices are already in the world, in a mesh that
 * this renderer owns and refills at each submission.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Extends<MeshRenderer>();
    type.Field("Bones", &SkinnedMeshRenderer::Bones);
}
ENGINE_REGISTER(SkinnedMeshRenderer);

std::vector<Matrix4> SkinnedMeshRenderer::BoneMatrices(const Mesh& mesh) const {
    std::vector<Matrix4> matrices = mesh.Data().BindPoses;
    for (size_t bone = 0; bone < matrices.size(); ++bone) {
        const bool bound = bone < Bones.size() && Bones[bone];
        // The bind pose applies first, taking a vertex from mesh space to the bone's, and then the
        // bone places it in the world. A missing bone uses the renderer's own placement without
        // the bind pose, which leaves the vertex where the unbent mesh has it.
        matrices[bone] = bound ? Bones[bone]->LocalToWorld() * matrices[bone] : GetTransform().LocalToWorld();
    }
    return matrices;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // A vertex is a blend of where its bones would each put it, so it stays within all of these together.
    Bounds bounds = MeshRenderer::WorldBounds();
    if (const Ref<Mesh> mesh = SharedMesh()) {
        for (const Matrix4& bone : BoneMatrices(*mesh)) bounds.Encapsulate(mesh->LocalBounds().Transformed(bone));
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(RenderQueue& queue) {
    const Ref<Mesh> mesh = SharedMesh();
    if (!mesh || mesh->Data().Skin.empty()) return MeshRenderer::Submit(queue);

    const std::vector<Matrix4> bones = BoneMatrices(*mesh);
    // Works on a copy, since the shared mesh must keep its rest pose for other users and for the
    // next frame.
    MeshData posed = mesh->Data();
    for (size_t vertex = 0; vertex < posed.Skin.size(); ++vertex) {
        Vector3 position;
        Vector3 normal;
        for (size_t i = 0; i < 4; ++i) {
            // All four indices must name a bind pose, even those of zero weight, or at() throws.
            const Matrix4& bone = bones.at(posed.Skin[vertex].Bones[i]);
            position += bone.TransformPoint(posed.Positions[vertex]) * posed.Skin[vertex].Weights[i];
            normal += bone.TransformVector(posed.Normals[vertex]) * posed.Skin[vertex].Weights[i];
        }
        // Stored only after all four bones have been blended, because each of them reads the rest
        // position.
        posed.Positions[vertex] = position;
        posed.Normals[vertex] = normal;
    }
    if (!_posed) _posed = Content::Create<Mesh>(this);
    _posed->SetData(std::move(posed));
    // The identity, as placing these vertices by the transform would move them twice.
    queue.Add(*_posed, Materials(), Matrix4::Identity);
}

}  // namespace engine
