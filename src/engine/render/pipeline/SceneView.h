#pragma once

#include <variant>

#include "engine/render/Atmosphere.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/pipeline/LocalLights.h"
#include "engine/render/pipeline/MeshDetail.h"
#include "engine/render/pipeline/SunShadow.h"

namespace engine {

class Camera;
struct CutAway;
class Renderer;
struct QualityLevel;

/// All that placements of a sub-mesh must have in common to be drawn in one go.
struct SurfaceKey {
    const Mesh* Shape = nullptr;
    uint32_t SubMesh = 0;
    const Material* Look = nullptr;  ///< null is plain white
    Color Emission;
    uint32_t Features = 0;  ///< `ShaderFeature` bits
    LocalLights::Set Lights = 0;
    FaceCulling Culling = FaceCulling::Back;
    MeshDetail Detail;

    bool operator==(const SurfaceKey&) const = default;
};

/// A sub-mesh at one or more places: a run of `SceneView::Instances`.
struct SurfaceDraw {
    SurfaceKey Key;
    uint32_t FirstInstance = 0;
    uint32_t InstanceCount = 1;
};

/// A run of the indices of `SceneView::Flats`.
struct FlatDraw {
    TriangleList::Batch Batch;
    uint32_t Features = 0;
    Color Tint;
    Vector4 UvTransform{1, 1, 0, 0};
    float Fog = 1;
    bool Additive = false;
    bool OnSurface = false;
};

/// What one camera sees in one frame: culled, grouped and put in drawing order. It does not touch the device.
class SceneView final : public RenderQueue {
public:
    struct BlendedDraw {
        std::variant<SurfaceDraw, FlatDraw> Draw;
        int SortingOrder = 0;
        float Distance = 0;
    };

    std::vector<SurfaceDraw> ShadowCasters;
    std::vector<SurfaceDraw> Opaque;   ///< near to far, so that hidden pixels are never shaded
    std::vector<BlendedDraw> Blended;  ///< far to near
    std::vector<DrawInstance> Instances;
    TriangleList Flats;

    SceneView(const Camera& camera, const Atmosphere& atmosphere, const QualityLevel& quality);

    /// None when there is no sun or nothing casts a shadow.
    const std::optional<SunShadow>& Shadow() const { return _shadow; }
    const LocalLights& Lights() const { return _lights; }

    void Add(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& toWorld, Color tint) override;
    void Add(const TriangleList& triangles, const Matrix4& toWorld, const FlatStyle& style) override;
    bool Wants(const Bounds& worldBounds) const override;
    Vector3 EyePosition() const override { return _eye; }
    Quaternion EyeRotation() const override { return _eyeRotation; }

private:
    struct Placed {
        SurfaceKey Key;
        DrawInstance Instance;
        float Distance = 0;
    };

    void Collect(const Camera& camera);
    bool IsNoticeable(const Bounds& bounds) const;
    bool IsVisible(const Bounds& bounds) const { return _frustum.Intersects(bounds); }
    bool CastsVisibleShadow(const Bounds& bounds) const;
    /// Whether the camera's cut may leave out some of what `bounds` holds, of the renderer that submits.
    bool MayBeCut(const Bounds& bounds) const;
    Placed Place(const Mesh& mesh, uint32_t subMesh, const Material* look, const Matrix4& toWorld, Color tint) const;
    void AddVisible(Placed placed, const Bounds& bounds);
    void AddCaster(Placed placed, MeshDetail outline);
    FlatDraw Shade(const TriangleList::Batch& batch, const FlatStyle& style) const;
    std::vector<SurfaceDraw> Group(const std::vector<Placed>& placed);

    Vector3 _eye;
    Quaternion _eyeRotation;
    Frustum _frustum;
    float _smallestDetail;
    float _coarseness;
    Color _daylight;
    LocalLights _lights;
    std::optional<SunShadow> _shadow;

    const Renderer* _submitter = nullptr;
    const CutAway* _cut = nullptr;  ///< the camera's, where it may leave out some of what the submitter draws
    std::vector<Placed> _opaque;
    std::vector<Placed> _casters;
};

}  // namespace engine
