/*
 * Draws what one camera sees into a target. A `SceneView` first culls and sorts; its shadow
 * casters are then drawn to a map in a pass of their own, before the main pass begins. The main
 * pass draws opaque surfaces, the sky, and last the blended draws in the view's order. Both passes
 * use the same instance list, and each draw turns its key and material into constants, a program
 * and raster state.
 */
#include "engine/render/pipeline/ViewPainter.h"

#include <algorithm>

#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/SkyDome.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float ShadowDepthBias = 2;
constexpr float DecalDepthBias = -2;
// The lift grows with the texel, as the error of a look-up does: a map 100 metres across with 2000
// texels gives 0.06 metres.
constexpr float ShadowLiftInTexels = 1.2f;

Vector4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Squaring takes an sRGB colour to roughly linear light and matches the square root in the
// shaders: 0.5 becomes 0.25. The intensity is linear already, so it is applied after the square.
Vector4 AsLight(Color color, float intensity = 1) {
    return AsVector(color * color * intensity);
}

ViewConstants ConstantsOf(const Camera& camera, const Atmosphere& atmosphere, const std::optional<SunShadow>& shadow) {
    // The lower limit of 0.01 keeps the fog's slope finite when start and end meet. Fog from 100
    // to 300 gives 1/200.
    ViewConstants constants{
        .ViewProjection = camera.ViewProjection(),
        .Eye = Vector4(camera.GetTransform().Position(), 1),
        .ToSun = Vector4(atmosphere.ToSun(), 0),
        .SunLight = AsLight(atmosphere.SunColor, std::max(atmosphere.SunIntensity, 0.0f)),
        .SkyLight = AsLight(atmosphere.AmbientSky),
        .GroundLight = AsLight(atmosphere.AmbientGround),
        .Horizon = AsVector(atmosphere.FogColor),
        .Zenith = AsVector(atmosphere.SkyColor),
        .Fog = {atmosphere.FogStart, 1 / std::max(atmosphere.FogEnd - atmosphere.FogStart, 0.01f), 0, 0}};
    if (shadow) {
        // Three rows are enough, because an orthographic projection leaves w at 1.
        for (int row = 0; row < 3; ++row) constants.ShadowRows[row] = shadow->WorldToMap().Row(row);
        constants.Shadow = {1.0f / shadow->MapSize(), shadow->TexelSize() * ShadowLiftInTexels,
                            atmosphere.ShadowStrength, 0};
    }
    if (const std::optional<CutAway>& cut = camera.LeftOut) {
        const Rect& area = camera.Unhidden;
        const Vector3 ahead = camera.GetTransform().Forward();
        constants.CutArea = {area.x, area.y, area.Max().x, area.Max().y};
        // The plane faces along the view and passes through the middle of the box. With that
        // middle 12 metres ahead of the eye, w exceeds the eye's own share by 12 less that share
        // being taken off already, so it is simply 12.
        constants.CutPlane = Vector4(ahead, Dot(cut->Box.Center - camera.GetTransform().Position(), ahead));
        constants.CutLow = Vector4(cut->Box.Min(), cut->Box.Min().y + CutAway::LowScenery);
        constants.CutHigh = Vector4(cut->Box.Max(), CutAway::GroundFacing);
    }
    return constants;
}

Vector4 FinishOf(const Material& look) {
    const float roughness = Clamp(look.Roughness, static_cast<float>(Material::Roughnesses.Low),
                                  static_cast<float>(Material::Roughnesses.High));
    // Gloss is 0 at `MatteRoughness` and 1 at a roughness of 0.15, and the root lets it rise early
    // in between. Tightness falls with the square of the roughness: 0.5 gives 3.2, a broad
    // highlight.
    const float gloss = std::sqrt(InverseLerp(Material::MatteRoughness, 0.15f, roughness));
    return {0.8f / (roughness * roughness), gloss, Clamp01(look.Metallic), look.Fog};
}

/// The fog as a quality level shows it: one that would end beyond the level's view distance ends there instead, so
/// that what is left out beyond it has faded away.
Atmosphere SeenWithin(Atmosphere atmosphere, float viewDistance) {
    if (atmosphere.FogEnd > viewDistance) {
        atmosphere.FogEnd = viewDistance;
        // The start may not lie past the new end. For a view distance of 600, fog from 200 to 1000
        // becomes 200 to 600, and fog from 700 to 1000 becomes 600 to 600, which `ConstantsOf` can
        // take.
        atmosphere.FogStart = std::min(atmosphere.FogStart, viewDistance);
    }
    return atmosphere;
}

}  // namespace

// The dome has a mesh of its own, so that refilling the flat triangles on each `Paint` leaves it
// in place.
ViewPainter::ViewPainter(GraphicsDevice& device, GpuCache& cache)
    : _device(device),
      _cache(cache),
      _flats(device.CreateMesh(VertexLayout::Flat)),
      _sky(device.CreateMesh(VertexLayout::Flat)) {}

void ViewPainter::Paint(const Camera& camera, const QualityLevel& quality, GpuTarget target, PixelRect viewport) {
    const Atmosphere& atmosphere = Environment::Current();
    // An orthographic view keeps the fog as the environment gives it.
    const Atmosphere seen = camera.Orthographic ? atmosphere : SeenWithin(atmosphere, quality.ViewDistance);
    const SceneView view(camera, seen, quality);
    _softensShadows = quality.SmoothEdges;

    // Parallel rays all point at one spot of the sky, so an orthographic view shows none.
    const bool showsSky = camera.Background == CameraBackground::Sky && !camera.Orthographic;
    // The sky covers the whole background, so a colour is needed just when neither the sky nor the
    // existing picture is to show.
    const bool clears = !showsSky && camera.Background != CameraBackground::None;
    const ViewConstants constants = ConstantsOf(camera, seen, view.Shadow());
    // The pass refers to `constants` and to the view's instances instead of copying them here, so
    // both stay alive until the last draw.
    RenderPass pass{target,        viewport, clears ? &camera.BackgroundColor.r : nullptr, true, AsFloats(constants),
                    view.Instances};
    // This begins a pass itself, so it has to be finished before the main one begins.
    if (view.Shadow()) pass.ShadowMap = PaintShadowMap(view);

    _device.BeginPass(pass);
    for (const SurfaceDraw& draw : view.Opaque) Draw(draw, view);
    // Coming after the opaque surfaces, the sky is shaded just where they leave it visible. It
    // gets the atmosphere without the limit on the view distance, so that a change of quality does
    // not rebuild the dome.
    if (showsSky) PaintSky(atmosphere);
    // All flat draws are runs of this one upload, which therefore precedes the blended loop.
    _device.Upload(_flats, std::as_bytes(std::span(view.Flats.Vertices)), view.Flats.Indices);
    for (const SceneView::BlendedDraw& blended : view.Blended)
        std::visit([&](const auto& draw) { Draw(draw, view); }, blended.Draw);
}

// The view must have a shadow, as it is read without a check.
GpuTarget ViewPainter::PaintShadowMap(const SceneView& view) {
    const int size = view.Shadow()->MapSize();
    const GpuTarget map = _shadowMap.With(_device, {.Width = size, .Height = size, .DepthOnly = true});
    const ViewConstants constants{.ViewProjection = view.Shadow()->ViewProjection()};
    _device.BeginPass({map, {0, 0, size, size}, nullptr, true, AsFloats(constants), view.Instances});
    for (const SurfaceDraw& draw : view.ShadowCasters) Draw(draw, view);
    return map;
}

void ViewPainter::PaintSky(const Atmosphere& atmosphere) {
    // Building the dome is work for the CPU, so it is repeated just when the atmosphere differs
    // from that of the last build.
    if (_skyAtmosphere != atmosphere) {
        const TriangleList dome = BuildSkyDome(atmosphere);
        _device.Upload(_sky, std::as_bytes(std::span(dome.Vertices)), dome.Indices);
        _skyBatches = dome.Batches;
        _skyAtmosphere = atmosphere;
    }
    // The defaults suit the dome as they are: a white tint, which leaves its vertex colours alone,
    // and full coverage.
    const DrawConstants constants;
    for (const TriangleList::Batch& batch : _skyBatches) {
        _device.Draw({.Program = _cache.Program(ShaderFeature::Flat | ShaderFeature::AtInfinity),
                      .Mesh = _sky,
                      .FirstIndex = batch.FirstIndex,
                      .IndexCount = batch.IndexCount,
                      .Parameters = AsFloats(constants),
                      .Raster = {.Depth = DepthUse::Test, .Blends = batch.FirstIndex > 0}});
    }
}

void ViewPainter::Draw(const SurfaceDraw& draw, const SceneView& view) {
    const SurfaceKey& key = draw.Key;
    const UploadedMesh& mesh = _cache.Of(*key.Shape, key.Detail);
    const SubMesh& part = mesh.SubMeshes[key.SubMesh];
    // A sub-mesh can be left without triangles at this level of detail.
    if (part.IndexCount == 0) return;

    const bool blends = key.Features & ShaderFeature::Blended;
    uint32_t features = key.Features;
    // Without a shadow map there is nothing to look up, so the bit goes and the shader adds the
    // full sun per vertex. The wide filter makes sense just where the bit remains.
    if (!view.Shadow()) features &= ~ShaderFeature::Shadowed;
    if (_softensShadows && (features & ShaderFeature::Shadowed)) features |= ShaderFeature::WideShadowFilter;

    DrawConstants constants{.Emission = AsVector(key.Emission.WithAlpha(1))};
    view.Lights().Write(key.Lights, constants);
    // `Parameters` is a view of `constants`, so what the material sets below still reaches the
    // draw. Blended surfaces test depth without writing it, or they would hide others drawn after
    // them.
    DrawCall call{.Program = _cache.Program(features),
                  .Mesh = mesh.Handle,
                  .FirstIndex = part.FirstIndex,
                  .IndexCount = part.IndexCount,
                  .FirstInstance = draw.FirstInstance,
                  .InstanceCount = draw.InstanceCount,
                  .RepeatsImage = true,
                  .Parameters = AsFloats(constants),
                  .Raster = {key.Culling, blends ? DepthUse::Test : DepthUse::TestAndWrite, blends}};
    // Without a material the defaults stay: no gloss, full fog, plain uv and no image.
    if (const Material* look = key.Look) {
        constants.Finish = FinishOf(*look);
        constants.UvTransform = {look->Tiling.x, look->Tiling.y, look->Offset.x, look->Offset.y};
        if (look->Blend == BlendMode::Additive) constants.Emission.w = 0;
        if (look->MainTexture) call.Image = _cache.Of(*look->MainTexture);
        if (look->Decal) call.Raster.DepthBias = DecalDepthBias;
    }
    // Set after the decal's bias, which it replaces when a decal casts a shadow.
    if (features & ShaderFeature::DepthOnly) call.Raster.DepthBias = ShadowDepthBias;
    _device.Draw(call);
}

// The view is not needed here; taking it lets `Paint` call both overloads in the same way.
void ViewPainter::Draw(const FlatDraw& draw, const SceneView&) {
    const Texture* image = draw.Batch.Image.Get();
    const DrawConstants constants{.Emission = {0, 0, 0, draw.Additive ? 0.0f : 1.0f},
                                  .Finish = {0, 0, 0, draw.Fog},
                                  .UvTransform = draw.UvTransform,
                                  .Tint = AsVector(draw.Tint)};
    // `Textured` is added here, where the image is known, so a batch without one does not pay for
    // a look-up. The image repeats just when the uv are scaled or moved.
    _device.Draw({.Program = _cache.Program(image ? draw.Features | ShaderFeature::Textured : draw.Features),
                  .Mesh = _flats,
                  .FirstIndex = draw.Batch.FirstIndex,
                  .IndexCount = draw.Batch.IndexCount,
                  .Image = image ? _cache.Of(*image) : GpuTexture::None,
                  .RepeatsImage = draw.UvTransform != Vector4(1, 1, 0, 0),
                  .Parameters = AsFloats(constants),
                  .Raster = {FaceCulling::None, DepthUse::Test, true, draw.OnSurface ? DecalDepthBias : 0}});
}

}  // namespace engine
