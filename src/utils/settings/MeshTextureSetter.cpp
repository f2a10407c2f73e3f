/*
 * Writes one texture to a named material variable on up to two renderers, at the start or when
 * SetTexture is called as an operation.
 */
#include "utils/settings/MeshTextureSetter.h"

#include "engine/render/Material.h"

namespace Tavrolin::Scripts::Utils {

using namespace engine;

void MeshTextureSetter::Describe(Type<MeshTextureSetter>& type) {
    type.Field("_setOnStart", &MeshTextureSetter::_setOnStart);
    type.Field("_changeSharedMaterial", &MeshTextureSetter::_changeSharedMaterial);
    type.Field("_texture", &MeshTextureSetter::_texture);
    type.Field("_meshRenderer", &MeshTextureSetter::_meshRenderer);
    type.Field("_skinnedMeshRenderer", &MeshTextureSetter::_skinnedMeshRenderer);
    type.Field("_variableName", &MeshTextureSetter::_variableName);
    type.Operation("SetTexture", &MeshTextureSetter::SetTexture);
}
ENGINE_REGISTER(MeshTextureSetter);

void MeshTextureSetter::Started() {
    if (_setOnStart) SetTexture(_texture);
}

void MeshTextureSetter::SetTexture(Ref<Texture> texture) {
    if (!texture) return;
    // Both references are widened to Renderer so that one loop serves them, and an unset one is
    // skipped.
    for (const Ref<Renderer>& renderer : {Ref<Renderer>(_meshRenderer), Ref<Renderer>(_skinnedMeshRenderer)}) {
        if (!renderer) continue;
        // The shared material changes the look of its other users too, while the own one keeps the
        // change to this renderer.
        const Ref<Material> material = _changeSharedMaterial ? renderer->SharedMaterial() : renderer->OwnMaterial();
        if (material) material->SetTexture(_variableName, texture);
    }
}

}  // namespace Tavrolin::Scripts::Utils
