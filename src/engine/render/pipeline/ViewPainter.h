#pragma once

#include "engine/render/pipeline/GpuCache.h"
#include "engine/render/pipeline/SceneView.h"
#include "engine/render/pipeline/ScratchTarget.h"

namespace engine {

/// Turns what a camera sees into device calls: the shadow map, opaque meshes, the sky behind them, then all that
/// blends.
class ViewPainter {
public:
    ViewPainter(GraphicsDevice& device, GpuCache& cache);

    void Paint(const Camera& camera, const QualityLevel& quality, GpuTarget target, PixelRect viewport);

private:
    GpuTarget PaintShadowMap(const SceneView& view);
    void PaintSky(const Atmosphere& atmosphere);
    void Draw(const SurfaceDraw& draw, const SceneView& view);
    void Draw(const FlatDraw& draw, const SceneView& view);

    GraphicsDevice& _device;
    GpuCache& _cache;
    ScratchTarget _shadowMap;
    bool _softensShadows = false;
    GpuMesh _flats;

    GpuMesh _sky;
    std::vector<TriangleList::Batch> _skyBatches;
    std::optional<Atmosphere> _skyAtmosphere;  ///< what `_sky` was built from
};

}  // namespace engine
