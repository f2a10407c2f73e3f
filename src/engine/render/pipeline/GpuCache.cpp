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
static_assert(sizeof(FlatVertex) == 24 && sizeof(SurfaceVertex) == 36, "the device's vertex layouts");

}  // namespace

GpuProgram GpuCache::Program(uint32_t shaderFeatures) {
    GpuProgram& program = _programs[shaderFeatures];
    if (program == GpuProgram::None) program = CreateShader(_device, shaderFeatures);
    return program;
}

GpuMesh GpuCache::Of(const Mesh& mesh) {
    Copy<GpuMesh>& copy = _meshes[mesh.InstanceId()];
    if (!copy.Revision) copy = {_device.CreateMesh(VertexLayout::Surface), mesh.AsOwner()};
    if (std::exchange(copy.Revision, mesh.Revision()) != mesh.Revision()) Upload(copy.OnDevice, mesh);
    copy.LastUsed = _frame;
    return copy.OnDevice;
}

GpuTexture GpuCache::Of(const Texture& texture) {
    Copy<GpuTexture>& copy = _textures[texture.InstanceId()];
    if (!copy.Revision) copy = {_device.CreateTexture(), texture.AsOwner()};
    if (std::exchange(copy.Revision, texture.Revision()) != texture.Revision()) {
        _device.Upload(copy.OnDevice, {texture.Width(), texture.Height(), texture.Format() == TextureFormat::Alpha,
                                       texture.Mipmapped, texture.Bytes().data()});
    }
    copy.LastUsed = _frame;
    return copy.OnDevice;
}

void GpuCache::Upload(GpuMesh handle, const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    std::vector<SurfaceVertex> vertices(data.Positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].Flat.Position = data.Positions[i];
        vertices[i].Normal = data.Normals[i];
        if (!data.Uvs.empty()) vertices[i].Flat.Uv = data.Uvs[i];
        if (!data.Colors.empty()) vertices[i].Flat.Color = data.Colors[i];
    }
    _device.Upload(handle, std::as_bytes(std::span(vertices)), data.Indices);
}

template <class Handle>
void GpuCache::Evict(std::map<int, Copy<Handle>>& copies) {
    std::erase_if(copies, [this](const auto& entry) {
        const Copy<Handle>& copy = entry.second;
        if (copy.Original.IsAlive() && _frame - copy.LastUsed < FramesKeptUnused) return false;
        _device.Destroy(copy.OnDevice);
        return true;
    });
}

void GpuCache::EndFrame() {
    ++_frame;
    Evict(_meshes);
    Evict(_textures);
}

}  // namespace engine
