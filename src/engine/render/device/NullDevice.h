/*
 * Stands in for a real graphics device by handing out distinct handles and ignoring uploads,
 * passes and draws. A single counter serves programs, meshes, textures and targets, so callers can
 * store and compare handles as usual.
 */
#pragma once

#include "engine/render/device/GraphicsDevice.h"

namespace engine {

/// Accepts everything and draws nothing: the device of a run without a window.
class NullDevice : public GraphicsDevice {
public:
    bool IsSoftware() const override { return true; }
    GpuProgram CreateProgram(std::string_view, std::string_view) override { return GpuProgram{++_lastHandle}; }

    GpuMesh CreateMesh(VertexLayout) override { return GpuMesh{++_lastHandle}; }
    void Upload(GpuMesh, std::span<const std::byte>, std::span<const uint32_t>) override {}
    void Destroy(GpuMesh) override {}

    GpuTexture CreateTexture() override { return GpuTexture{++_lastHandle}; }
    void Upload(GpuTexture, const TextureUpload&) override {}
    void Destroy(GpuTexture) override {}

    // Counting up before use makes the first handle 1, so a new target does not equal
    // `GpuTarget::Window`, which is 0.
    GpuTarget CreateTarget(const TargetSettings&) override { return GpuTarget{++_lastHandle}; }
    GpuTexture TextureOf(GpuTarget) const override { return GpuTexture::None; }
    void Destroy(GpuTarget) override {}

    void BeginPass(const RenderPass&) override {}
    void Draw(const DrawCall&) override {}

    void Copy(GpuTarget, PixelRect, GpuTarget, PixelRect) override {}
    std::vector<uint8_t> ReadPixels(GpuTarget, PixelRect area) override {
        // Zero-filled, four bytes a pixel: an area of 2 by 3 gives 24 bytes.
        return std::vector<uint8_t>(static_cast<size_t>(area.Width * area.Height) * 4);
    }
    void EndFrame() override {}

private:
    uint32_t _lastHandle = 0;
};

}  // namespace engine
