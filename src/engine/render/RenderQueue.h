#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/render/TriangleList.h"

namespace engine {

class Material;
class Mesh;

/// How flat triangles are shaded.
struct FlatStyle {
    Ref<Material> Look;      ///< gives a colour, a texture and additive blending; may be none
    bool Lit = false;        ///< dimmed and tinted like the daylight, unless the material is unlit or additive
    bool Round = false;      ///< each quad is a soft disc, unless there is a texture
    bool OnSurface = false;  ///< wins over the surface it lies on
};

/// Takes what renderers want drawn in one camera's view, with the settings and overrides of the renderer that is
/// submitting. What cannot be seen is dropped, and repeats of one mesh and material are drawn in one go.
class RenderQueue {
public:
    /// A sub-mesh without an entry in `materials` takes the mesh's own. The tint multiplies every material's colour.
    virtual void Add(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& toWorld,
                     Color tint = Color::White) = 0;
    virtual void Add(const TriangleList& triangles, const Matrix4& toWorld = {}, const FlatStyle& style = {}) = 0;

    /// Whether something within these bounds could be seen or cast a shadow that is.
    virtual bool Wants(const Bounds& worldBounds) const = 0;
    virtual Vector3 EyePosition() const = 0;
    virtual Quaternion EyeRotation() const = 0;

protected:
    ~RenderQueue() = default;
};

}  // namespace engine
