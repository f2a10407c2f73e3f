#pragma once

#include <map>

#include "engine/core/Owner.h"
#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/pipeline/MeshDetail.h"

namespace engine {

class Mesh;
class Texture;

/// One version of a mesh on the device.
struct UploadedMesh {
    GpuMesh Handle = GpuMesh::None;
    std::vector<SubMesh> SubMeshes;
};

/// The device's copies of shaders, meshes and textures: made at first use, renewed after an edit, and given up when
/// the asset is gone or has not been drawn for a while.
class GpuCache {
public:
    explicit GpuCache(GraphicsDevice& device) : _device(device) {}

    GpuProgram Program(uint32_t shaderFeatures);
    const UploadedMesh& Of(const Mesh& mesh, MeshDetail detail);
    GpuTexture Of(const Texture& texture);

    void EndFrame();

private:
    struct Use {
        Owner Original;
        std::optional<uint32_t> Revision;
        int64_t Frame = 0;
    };
    struct MeshCopy : UploadedMesh, Use {};
    struct TextureCopy : Use {
        GpuTexture Handle = GpuTexture::None;
    };

    /// Notes the use, and says whether the copy is out of date.
    bool Touch(Use& use, Owner original, uint32_t revision) const;
    void Upload(UploadedMesh& target, const MeshData& data);

    GraphicsDevice& _device;
    std::map<uint32_t, GpuProgram> _programs;
    std::map<std::pair<int, MeshDetail>, MeshCopy> _meshes;  ///< by instance id, as are the textures
    std::map<int, TextureCopy> _textures;
    int64_t _frame = 0;
};

}  // namespace engine
