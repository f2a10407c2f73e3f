/*
 * Sorts what one camera sees into lists of shadow casters, opaque surfaces and blended draws. The
 * constructor does all the work: it sets up the frustum and shadow, lets the renderers submit
 * through the Add methods, then groups and orders what they left. While a renderer submits,
 * _submitter and _cut hold its context, which the Add methods and their helpers read. Placements
 * are first collected privately; Group then writes their instances in contiguous runs, so a draw
 * needs only a first index and a count.
 */
#include "engine/render/pipeline/SceneView.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float TuningFieldOfView = 60;  // for which the quality levels' angles are meant

// Only compact, finely made things are coarsened. Roads and ground come in large pieces that must go on meeting.
constexpr float LargestCoarsenedRadius = 10;
// That is 40 triangles.
constexpr size_t FewestCoarsenedIndices = 120;
constexpr float SmallestWorthwhileCell = 0.0625f;  // m
constexpr float ShadowCellInTexels = 2.2f;
constexpr int FarPlane = 5;

/// How much smaller things look through this camera than through the one the quality levels are tuned for.
float LensFactor(const Camera& camera) {
    // A field of view of 30 degrees gives 0.5, so things may be half as large before they are
    // dropped or coarsened. For an orthographic camera 0 switches both off, because size on screen
    // does not depend on distance there.
    return camera.Orthographic ? 0 : camera.FieldOfView / TuningFieldOfView;
}

/// The coarsest version of a mesh whose cells are no more than that many metres across.
MeshDetail DetailFor(const Mesh& mesh, const Matrix4& toWorld, float metres, Likeness kept) {
    // The longest transformed axis, so that under uneven scaling a cell stays within the limit in
    // every direction.
    const float scale = std::sqrt(std::max(
        {toWorld[0].XYZ().LengthSquared(), toWorld[1].XYZ().LengthSquared(), toWorld[2].XYZ().LengthSquared()}));
    const float radius = mesh.LocalBounds().Extents.Length() * scale;
    // A zero radius also covers a zero scale, which the division below could not take.
    if (metres < SmallestWorthwhileCell || radius > LargestCoarsenedRadius || radius == 0 ||
        mesh.Indices().size() < FewestCoarsenedIndices) {
        return {};
    }
    // Rounding down to a power of two keeps the number of versions small, since each cell size is
    // a separate copy in the cache. For 0.3 metres and scale 2, 0.15 becomes 0.125 in mesh units,
    // or 0.25 metres in the world.
    return {std::exp2(std::floor(std::log2(metres / scale))), kept};
}

/// What an unshaded thing, such as smoke, looks like in this light.
Color DaylightOf(const Atmosphere& atmosphere) {
    // Colours are squared before they are added and the root is taken at the end, so the sum is
    // made in light and not in display values.
    const Color sun = atmosphere.SunColor * atmosphere.SunColor * (atmosphere.SunIntensity * 0.7f);
    const Color light = atmosphere.AmbientSky * atmosphere.AmbientSky + sun;
    return {std::sqrt(light.r), std::sqrt(light.g), std::sqrt(light.b)};
}

// An opaque material turns blended once its alpha drops below 1, while a cutout one stays cutout.
// Additive materials are treated as unlit whatever their own setting, and Glossy is given to lit
// ones only.
uint32_t FeaturesOf(const Material& look, float alpha) {
    const bool additive = look.Blend == BlendMode::Additive;
    const bool fading = look.Blend == BlendMode::Opaque && alpha < 1;
    uint32_t features = 0;
    if (look.MainTexture) features |= ShaderFeature::Textured;
    if (look.Blend == BlendMode::Cutout) features |= ShaderFeature::Cutout;
    if (look.Blend == BlendMode::Transparent || additive || fading) features |= ShaderFeature::Blended;
    if (look.Unlit || additive) return features | ShaderFeature::Unlit;
    return look.Roughness < Material::MatteRoughness ? features | ShaderFeature::Glossy : features;
}

auto OrderOf(const SurfaceKey& key) {
    return std::tuple(key.Shape->InstanceId(), key.SubMesh, key.Look ? key.Look->InstanceId() : 0, key.Features,
                      key.Lights, key.Culling, key.Detail);
}

}  // namespace

SceneView::SceneView(const Camera& camera, const Atmosphere& atmosphere, const QualityLevel& quality)
    : _eye(camera.GetTransform().Position()),
      _eyeRotation(camera.GetTransform().Rotation()),
      _frustum(camera.ViewFrustum()),
      _smallestDetail(quality.SmallestDetail * LensFactor(camera)),
      _coarseness(quality.Coarseness * LensFactor(camera)),
      _daylight(DaylightOf(atmosphere)),
      _lights(_frustum, _eye, quality.MaxLights) {
    if (!camera.Orthographic && quality.ViewDistance < camera.Far) {
        const Vector3 forward = _eyeRotation * Vector3::Forward;
        // A point is inside while its depth along the view is at most ViewDistance. For an eye at
        // depth 10 and a distance of 100, the plane's value reaches 0 at depth 110.
        _frustum.Planes[FarPlane] = {-forward, Dot(forward, _eye) + quality.ViewDistance};
    }
    const float radius = std::min(quality.ShadowRadius, atmosphere.ShadowRadius);
    if (atmosphere.SunIntensity > 0 && atmosphere.ShadowStrength > 0 && radius > 0 && quality.ShadowMapSize > 0) {
        const int size = quality.ShadowMapSizeFor(camera.PixelArea().height);
        _shadow.emplace(_eye, _eyeRotation * Vector3::Forward, atmosphere.ToSun(), radius, size);
    }

    // Must come before the grouping below, which reads the lists it fills. Blended instances are
    // already in Instances by then; Group appends the others after them.
    Collect(camera);
    if (_casters.empty()) _shadow.reset();
    ShadowCasters = Group(_casters);
    Opaque = Group(_opaque);
    // Lower sorting orders come first and, within one order, the farthest, so nearer things blend
    // over those behind.
    std::ranges::stable_sort(Blended, {},
                             [](const BlendedDraw& one) { return std::pair(one.SortingOrder, -one.Distance); });
}

void SceneView::Collect(const Camera& camera) {
    for (const auto& [id, renderer] : Roster<Renderer>::Members()) {
        if (!camera.Layers.Contains(renderer->GetSceneObject().Layer())) continue;
        _submitter = renderer;
        _cut = camera.LeftOut && !camera.Orthographic && camera.LeftOut->Takes(renderer->GetSceneObject())
                   ? &*camera.LeftOut
                   : nullptr;
        RunGuarded([&, &renderer = *renderer] {
            if (Wants(renderer.WorldBounds())) renderer.Submit(*this);
        });
    }
    // Debug drawing belongs to no renderer. With _submitter null only triangle lists may be added,
    // as the mesh path reads the submitter's settings.
    _submitter = nullptr;
    _cut = nullptr;
    DebugDraw::Submit(*this);
}

bool SceneView::Wants(const Bounds& worldBounds) const {
    return (IsVisible(worldBounds) || CastsVisibleShadow(worldBounds)) && IsNoticeable(worldBounds);
}

bool SceneView::IsNoticeable(const Bounds& bounds) const {
    // Measured to the nearest point of the box, so the distance is 0 with the eye inside and size
    // cannot rule the thing out. With _smallestDetail at 0.01, a thing 200 metres away needs a
    // half diagonal of 2 metres.
    const float distance = Distance(bounds.ClosestPoint(_eye), _eye);
    return distance <= _submitter->DrawDistance && bounds.Extents.Length() >= distance * _smallestDetail;
}

bool SceneView::MayBeCut(const Bounds& bounds) const {
    // Only what reaches in front of the far side of the target's box, and as high as the lower of what hides its upper
    // half and what crosses the picture.
    const Vector3 ahead = _eyeRotation * Vector3::Forward;
    // Picking a sign for each axis finds the box corners with the least and the greatest depth
    // along the view. Looking along +z, a box centred at z 5 with extent 2 has its nearest corner
    // at z 3.
    const Vector3 toward(ahead.x < 0 ? -1 : 1, ahead.y < 0 ? -1 : 1, ahead.z < 0 ? -1 : 1);
    const Vector3 nearest = bounds.Center - Scale(bounds.Extents, toward);
    const Vector3 farthest = _cut->Box.Center + Scale(_cut->Box.Extents, toward);
    const float lowest = std::min(_cut->Box.Center.y, _cut->Box.Min().y + CutAway::LowScenery);
    return Dot(nearest - _eye, ahead) < Dot(farthest - _eye, ahead) && bounds.Max().y >= lowest;
}

bool SceneView::CastsVisibleShadow(const Bounds& bounds) const {
    // A caster may itself be out of view; what counts is whether the region it shades can be seen.
    return _shadow && _submitter->CastsShadow && _shadow->Covers(bounds) && IsVisible(_shadow->ShadeOf(bounds));
}

void SceneView::Add(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& toWorld, Color tint) {
    const Bounds bounds = mesh.LocalBounds().Transformed(toWorld);
    const bool visible = IsVisible(bounds);
    const bool casts = CastsVisibleShadow(bounds);
    // Repeats the test of Wants for this one mesh, since the renderer's bounds may enclose
    // several.
    if (!(visible || casts) || !IsNoticeable(bounds)) return;

    const float distance = Distance(bounds.ClosestPoint(_eye), _eye);
    const MeshDetail detail = DetailFor(mesh, toWorld, distance * _coarseness, Likeness::Shading);
    // Shadow detail follows the shadow map's texel size and not the distance to the eye. Texels of
    // 0.05 metres allow 0.11, which at scale 1 becomes cells of 0.0625.
    const MeshDetail outline =
        casts ? DetailFor(mesh, toWorld, _shadow->TexelSize() * ShadowCellInTexels, Likeness::Outline) : detail;
    for (uint32_t subMesh = 0; subMesh < mesh.Data().SubMeshes.size(); ++subMesh) {
        const Material* look = subMesh < materials.size() ? materials[subMesh].Get() : nullptr;
        // A missing or null entry falls back to the mesh's own material; if that is null too,
        // Place uses white without emission.
        if (!look && subMesh < mesh.DefaultMaterials.size()) look = mesh.DefaultMaterials[subMesh].Get();
        Placed placed = Place(mesh, subMesh, look, toWorld, tint);
        placed.Key.Detail = detail;
        // Both calls take the placement by value, so the lights, shadow flag and distance set for
        // the visible surface never reach the caster's key.
        if (visible) AddVisible(placed, bounds);
        if (casts) AddCaster(placed, outline);
    }
}

SceneView::Placed SceneView::Place(const Mesh& mesh, uint32_t subMesh, const Material* look, const Matrix4& toWorld,
                                   Color tint) const {
    const Color color = _submitter->ColorOverride.value_or(look ? look->MainColor : Color::White) * tint;
    Placed placed{{&mesh, subMesh, look, _submitter->EmissionOverride.value_or(look ? look->Emission : Color::Black)}};
    placed.Key.Features = look ? FeaturesOf(*look, color.a) : color.a < 1 ? ShaderFeature::Blended : 0;

    // A negative determinant means the transform mirrors the mesh and reverses its winding, so the
    // other faces must be culled. Scaling x by -1 gives -1. The double-sided check comes
    // afterwards because it overrides both cases.
    const bool mirrored = Dot(Cross(toWorld[0].XYZ(), toWorld[1].XYZ()), toWorld[2].XYZ()) < 0;
    if (mirrored) placed.Key.Culling = FaceCulling::Front;
    if (look && look->DoubleSided) placed.Key.Culling = FaceCulling::None;

    const Vector4 rows[] = {toWorld.Row(0), toWorld.Row(1), toWorld.Row(2)};
    std::memcpy(placed.Instance.Rows, rows, sizeof rows);
    std::memcpy(placed.Instance.Tint, &color, sizeof color);
    return placed;
}

void SceneView::AddVisible(Placed placed, const Bounds& bounds) {
    SurfaceKey& key = placed.Key;
    if (!(key.Features & ShaderFeature::Unlit)) {
        // The light set is part of the key, so equal meshes reached by different lights end up in
        // different draws.
        key.Lights = _lights.Reaching(bounds);
        if (key.Lights != 0) key.Features |= ShaderFeature::LocalLights;
        if (_shadow && _submitter->ReceivesShadow && _shadow->Covers(bounds)) key.Features |= ShaderFeature::Shadowed;
    }
    if (_cut && MayBeCut(bounds)) key.Features |= ShaderFeature::CutAway;

    // By its far side: ground and sea reach up to the camera, yet lie behind everything that stands on them.
    placed.Distance = Distance(bounds.Center, _eye) + bounds.Extents.Length();
    if (key.Features & ShaderFeature::Blended) {
        // The index is read before the instance is appended, so it points at that instance.
        // Blended surfaces are not grouped, because their drawing order matters.
        Blended.push_back(
            {SurfaceDraw{key, static_cast<uint32_t>(Instances.size())}, _submitter->SortingOrder, placed.Distance});
        Instances.push_back(placed.Instance);
    } else {
        _opaque.push_back(placed);
    }
}

void SceneView::AddCaster(Placed placed, MeshDetail outline) {
    SurfaceKey& key = placed.Key;
    // Lit surfaces that are at least half opaque still cast a full shadow: an opaque material
    // faded to 0.7 does, one at 0.4 does not.
    const bool seeThrough = (key.Features & ShaderFeature::Blended) &&
                            (placed.Instance.Tint[3] < 0.5f || (key.Features & ShaderFeature::Unlit));
    if (seeThrough) return;

    const bool holed = (key.Features & ShaderFeature::Cutout) && (key.Features & ShaderFeature::Textured);
    key.Features = ShaderFeature::DepthOnly | (holed ? ShaderFeature::Cutout | ShaderFeature::Textured : 0);
    key.Emission = Color::Black;
    if (!holed) {
        // Without holes only the shape matters, so dropping the material lets surfaces of
        // different looks share a draw. Holed ones keep their material, whose texture cuts the
        // shape, and their shading detail.
        key.Look = nullptr;
        key.Detail = outline;
        // The parts of a vehicle are open shells, and light would leak between them.
        if (outline.CellSize > 0) key.Culling = FaceCulling::None;
    }
    _casters.push_back(placed);
}

void SceneView::Add(const TriangleList& triangles, const Matrix4& toWorld, const FlatStyle& style) {
    if (triangles.Indices.empty()) return;
    // Both offsets are taken before anything is appended. With 100 vertices already stored, index
    // 2 of the new list becomes 102.
    const auto firstVertex = static_cast<uint32_t>(Flats.Vertices.size());
    const auto firstIndex = static_cast<uint32_t>(Flats.Indices.size());
    Vector3 sum;
    for (const FlatVertex& vertex : triangles.Vertices) {
        Flats.AddVertex(toWorld.TransformPoint(vertex.Position), vertex.Uv, vertex.Color);
        sum += Flats.Vertices.back().Position;
    }
    for (const uint32_t index : triangles.Indices) Flats.Indices.push_back(firstVertex + index);

    // What lies on a surface is behind all that floats above it.
    const float distance =
        style.OnSurface ? Infinity : Distance(sum / static_cast<float>(triangles.Vertices.size()), _eye);
    for (TriangleList::Batch batch : triangles.Batches) {
        batch.FirstIndex += firstIndex;
        Blended.push_back({Shade(batch, style), _submitter ? _submitter->SortingOrder : 0, distance});
    }
}

FlatDraw SceneView::Shade(const TriangleList::Batch& batch, const FlatStyle& style) const {
    FlatDraw draw{
        .Batch = batch, .Features = ShaderFeature::Flat | ShaderFeature::Fogged, .OnSurface = style.OnSurface};
    draw.Batch.Clip.reset();
    bool lit = style.Lit;
    if (const Material* look = style.Look.Get()) {
        if (!batch.Image) draw.Batch.Image = look->MainTexture;
        draw.Tint = look->MainColor;
        draw.UvTransform = {look->Tiling.x, look->Tiling.y, look->Offset.x, look->Offset.y};
        draw.Fog = look->Fog;
        draw.Additive = look->Blend == BlendMode::Additive;
        lit = lit && !look->Unlit && !draw.Additive;
    }
    // An override replaces the material's colour instead of tinting it. It has to come before the
    // daylight, which then applies to either colour.
    if (_submitter) draw.Tint = _submitter->ColorOverride.value_or(draw.Tint);
    if (lit) draw.Tint = draw.Tint * _daylight;
    // Tested after the material has had its chance to supply an image, as only flats without one
    // are made round.
    if (style.Round && !draw.Batch.Image) draw.Features |= ShaderFeature::Round;
    return draw;
}

std::vector<SurfaceDraw> SceneView::Group(const std::vector<Placed>& placed) {
    std::vector<std::pair<decltype(OrderOf({})), const Placed*>> sorted;
    sorted.reserve(placed.size());
    for (const Placed& one : placed) sorted.emplace_back(OrderOf(one.Key), &one);
    // Ties in the order go to the smaller distance and then to the earlier element of the vector,
    // so the result is the same for the same input.
    std::ranges::sort(sorted, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second->Distance, a.second) < std::tie(b.first, b.second->Distance, b.second);
    });

    std::vector<std::pair<float, SurfaceDraw>> groups;
    for (const auto& [order, one] : sorted) {
        // Neighbours with equal keys join one group. The first of a run is its nearest, and its
        // distance stands for the group.
        if (groups.empty() || groups.back().second.Key != one->Key)
            groups.push_back({one->Distance, {one->Key, static_cast<uint32_t>(Instances.size()), 0}});
        ++groups.back().second.InstanceCount;
        Instances.push_back(one->Instance);
    }
    // Groups go front to back, so near surfaces can hide far ones early. Moving a group is
    // harmless, as it refers to its instances by index.
    std::ranges::stable_sort(groups, {}, [](const auto& group) { return group.first; });

    std::vector<SurfaceDraw> draws;
    for (const auto& [distance, draw] : groups) draws.push_back(draw);
    return draws;
}

}  // namespace engine
