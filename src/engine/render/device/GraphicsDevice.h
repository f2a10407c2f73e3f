#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class GpuMesh : uint32_t { None };
enum class GpuTexture : uint32_t { None };
enum class GpuProgram : uint32_t { None };
enum class GpuTarget : uint32_t { Window };

/// Pixels, counted from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class VertexLayout {
    Flat,     ///< position (3 floats), uv (2 floats), colour (4 bytes)
    Surface,  ///< the same, then a normal (3 floats); drawn once for each `DrawInstance`
};

/// One placement of a mesh.
struct DrawInstance {
    float Rows[3][4] = {};  ///< the upper three rows of the local-to-world matrix
    float Tint[4] = {1, 1, 1, 1};
};

/// The pixels of a texture and how they are sampled.
struct TextureUpload {
    int Width = 0;
    int Height = 0;
    bool AlphaOnly = false;  ///< one byte a pixel, sampled as white with that alpha; otherwise RGBA
    bool Mipmapped = false;
    const uint8_t* Pixels = nullptr;
};

/// An off-screen picture to draw into.
struct TargetSettings {
    int Width = 0;
    int Height = 0;
    int Samples = 1;
    bool DepthOnly = false;  ///< a shadow map

    bool operator==(const TargetSettings&) const = default;
};

/// Where the following draws go, and what they share.
struct RenderPass {
    GpuTarget Target = GpuTarget::Window;
    PixelRect Viewport;
    const float* ClearColor = nullptr;  ///< four channels, or none to keep the picture
    bool ClearDepth = false;
    std::span<const float> View;              ///< the shaders' `vec4 View[]`; must outlive the pass
    std::span<const DrawInstance> Instances;  ///< what `DrawCall::FirstInstance` counts in
    std::optional<GpuTarget> ShadowMap;       ///< the shaders' `ShadowMap`
};

enum class FaceCulling { None, Back, Front };  ///< front faces are clockwise on screen
enum class DepthUse { Ignore, Test, TestAndWrite };

/// The fixed-function settings of a draw.
struct RasterState {
    FaceCulling Culling = FaceCulling::None;
    DepthUse Depth = DepthUse::Ignore;
    bool Blends = false;  ///< the shader's colour has its alpha multiplied in
    float DepthBias = 0;  ///< in depth steps and pixel slopes; negative pulls towards the viewer

    bool operator==(const RasterState&) const = default;
};

/// A run of triangles with everything needed to shade it.
struct DrawCall {
    GpuProgram Program = GpuProgram::None;
    GpuMesh Mesh = GpuMesh::None;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    uint32_t FirstInstance = 0;
    uint32_t InstanceCount = 1;
    GpuTexture Image = GpuTexture::None;  ///< the shaders' `Image`
    bool RepeatsImage = false;
    std::span<const float> Parameters;  ///< the shaders' `vec4 Draw[]`
    RasterState Raster;
    std::optional<PixelRect> Clip;
};

/// All the renderer asks of a graphics API. It knows nothing of scenes, materials or lighting.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Whether the processor does the drawing, which makes multisampling dear.
    virtual bool IsSoftware() const = 0;

    /// Takes GLSL ES 3.00 without its version line; throws if it does not compile.
    virtual GpuProgram CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) = 0;

    virtual GpuMesh CreateMesh(VertexLayout layout) = 0;
    virtual void Upload(GpuMesh mesh, std::span<const std::byte> vertices, std::span<const uint32_t> indices) = 0;
    virtual void Destroy(GpuMesh mesh) = 0;

    virtual GpuTexture CreateTexture() = 0;
    virtual void Upload(GpuTexture texture, const TextureUpload& upload) = 0;
    virtual void Destroy(GpuTexture texture) = 0;

    virtual GpuTarget CreateTarget(const TargetSettings& settings) = 0;
    /// What was drawn into a target that is not multisampled, bottom row first.
    virtual GpuTexture TextureOf(GpuTarget target) const = 0;
    virtual void Destroy(GpuTarget target) = 0;

    virtual void BeginPass(const RenderPass& pass) = 0;
    virtual void Draw(const DrawCall& call) = 0;

    /// Copies a picture, stretching it. A multisampled one can only be copied to the same rectangle.
    virtual void Copy(GpuTarget from, PixelRect source, GpuTarget to, PixelRect destination) = 0;
    /// RGBA, bottom row first.
    virtual std::vector<uint8_t> ReadPixels(GpuTarget target, PixelRect area) = 0;
    /// Starts the work queued so far and waits for that of the frame before.
    virtual void EndFrame() = 0;
};

}  // namespace engine
