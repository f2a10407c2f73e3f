/*
 * Makes device copies on first request and uploads again only when the asset's revision differs
 * from the one last uploaded. Lookups stamp a mesh or texture copy with the current frame, and
 * EndFrame uses that stamp to discard old copies. Shader programs carry no stamp and stay.
 */
#include "engine/render/pipeline/GpuCache.h"

#include <utility>

#include "engine/mesh/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleList.h"
#include "engine/render/pipeline/Shaders.h"

namespace engine {
namespace {

constexpr int64_t FramesKeptUnused = 1800;

struct SurfaceVertex {
    FlatVertex Flat;
    Vector3 Normal;
};
// Vertices are handed to the device as raw bytes, so a change of size here must be matched in its
// layouts.
static_assert(sizeof(FlatVertex) == 24 && sizeof(SurfaceVertex) == 36, "the device's vertex layouts");

}  // namespace

GpuProgram GpuCache::Program(uint32_t shaderFeatures) {
    GpuProgram& program = _programs[shaderFeatures];
    if (program == GpuProgram::None) program = CreateShader(_device, shaderFeatures);
    return program;
}

// The reference points into a map, so it survives further lookups but not the EndFrame that evicts
// its entry.
const UploadedMesh& GpuCache::Of(const Mesh& mesh, MeshDetail detail) {
    MeshCopy& copy = _meshes[{mesh.InstanceId(), detail}];
    if (copy.Handle == GpuMesh::None) copy.Handle = _device.CreateMesh(VertexLayout::Surface);
    if (!Touch(copy, &mesh, mesh.Revision())) return copy;

    if (detail.CellSize > 0) {
        Upload(copy, Coarsen(mesh.Data(), detail.CellSize, detail.Kept));
    } else {
        Upload(copy, mesh.Data());
    }
    return copy;
}

GpuTexture GpuCache::Of(const Texture& texture) {
    TextureCopy& copy = _textures[texture.InstanceId()];
    if (copy.Handle == GpuTexture::None) copy.Handle = _device.CreateTexture();
    if (Touch(copy, &texture, texture.Revision())) {
        _device.Upload(copy.Handle, {texture.Width(), texture.Height(), texture.Format() == TextureFormat::Alpha,
                                     texture.Mipmapped, texture.Bytes().data()});
        texture.LetGoOfPixels();
    }
    return copy.Handle;
}

// Swaps in the new stamp and compares the old revision. A fresh entry has no revision, which
// equals no number, so it counts as out of date.
bool GpuCache::Touch(Use& use, Owner original, uint32_t revision) const {
    return std::exchange(use, {original, revision, _frame}).Revision != revision;
}

// Normals must be as long as Positions; Uvs and Colors may be empty, which leaves the vertex
// defaults.
void GpuCache::Upload(UploadedMesh& target, const MeshData& data) {
    std::vector<SurfaceVertex> vertices(data.Positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].Flat.Position = data.Positions[i];
        vertices[i].Normal = data.Normals[i];
        if (!data.Uvs.empty()) vertices[i].Flat.Uv = data.Uvs[i];
        if (!data.Colors.empty()) vertices[i].Flat.Color = data.Colors[i];
    }
    _device.Upload(target.Handle, std::as_bytes(std::span(vertices)), data.Indices);
    target.SubMeshes = data.SubMeshes;
}

void GpuCache::EndFrame() {
    // Counting comes first, so a copy used in the frame just ended has age 1. One last used in
    // frame 10 goes when the count reaches 1810.
    ++_frame;
    const auto evict = [this](const auto& entry) {
        const auto& copy = entry.second;
        if (copy.Original.IsAlive() && _frame - copy.Frame < FramesKeptUnused) return false;
        _device.Destroy(copy.Handle);
        return true;
    };
    std::erase_if(_meshes, evict);
    std::erase_if(_textures, evict);
}

}  // namespace engine
