#pragma once

#include <map>

#include "engine/core/Owner.h"
#include "engine/render/device/GraphicsDevice.h"

namespace engine {

class Mesh;
class Texture;

/// The device's copies of shaders, meshes and textures: made at first use, renewed after an edit, and given up when
/// the asset is gone or has not been drawn for a while.
class GpuCache {
public:
    explicit GpuCache(GraphicsDevice& device) : _device(device) {}

    GpuProgram Program(uint32_t shaderFeatures);
    GpuMesh Of(const Mesh& mesh);
    GpuTexture Of(const Texture& texture);

    void EndFrame();

private:
    template <class Handle>
    struct Copy {
        Handle OnDevice = Handle::None;
        Owner Original;
        std::optional<uint32_t> Revision;
        int64_t LastUsed = 0;
    };

    void Upload(GpuMesh handle, const Mesh& mesh);
    template <class Handle>
    void Evict(std::map<int, Copy<Handle>>& copies);

    GraphicsDevice& _device;
    std::map<uint32_t, GpuProgram> _programs;
    std::map<int, Copy<GpuMesh>> _meshes;  ///< by instance id, as are the textures
    std::map<int, Copy<GpuTexture>> _textures;
    int64_t _frame = 0;
};

}  // namespace engine
