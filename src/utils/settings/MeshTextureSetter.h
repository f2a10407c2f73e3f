#pragma once

#include "engine/Core.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace Tavrolin::Scripts::Utils {

/// Puts a texture on the material of a mesh renderer, a skinned one, or both.
class MeshTextureSetter : public engine::Component {
public:
    bool _setOnStart = false;
    bool _changeSharedMaterial = false;  ///< otherwise the renderer's own copy
    engine::Ref<engine::Texture> _texture;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::string _variableName = "Texture";

    /// None is ignored.
    void SetTexture(engine::Ref<engine::Texture> texture);

    static void Describe(engine::Type<MeshTextureSetter>& type);

protected:
    void Started() override;
};

}  // namespace Tavrolin::Scripts::Utils
