#pragma once

#include "engine/content/Type.h"
#include "engine/mesh/MeshBuilder.h"

namespace engine {

/// The box that stands in for a model where things collide with it, such as the trunk of a tree or the post of a sign.
/// It is in the model's space; without a size, nothing collides with the model.
struct SolidBox {
    Vector3 Center;
    Vector3 Size;  ///< m

    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0 || Size.z <= 0; }
    /// Adds its faces where the placement puts the model, facing outward even where the placement mirrors it.
    void AddTo(MeshBuilder& into, const Matrix4& placement) const;

    static void Describe(Type<SolidBox>& type);
};

}  // namespace engine
