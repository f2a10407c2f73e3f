/*
 * Reaches a material's fields by name in two ways: `Describe` gives content the names with their
 * ranges, and the setters let code change a colour or texture at run time. The setters store what
 * they are given without applying those ranges.
 */
#include "engine/render/Material.h"

#include "engine/Core.h"
#include "engine/render/Texture.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
    type.Field("Color", &Material::MainColor, ranges::Shares);
    type.Field("Texture", &Material::MainTexture);
    type.Field("Tiling", &Material::Tiling, ranges::Scales);
    // In repeats of the texture, of which only the fraction shows.
    type.Field("Offset", &Material::Offset, ranges::Default);
    type.Field("Emission", &Material::Emission, ranges::Shares);
    type.Field("Roughness", &Material::Roughness, Roughnesses);
    type.Field("Metallic", &Material::Metallic, ranges::Shares);
    type.Field("Blend", &Material::Blend);
    type.Field("Unlit", &Material::Unlit);
    type.Field("DoubleSided", &Material::DoubleSided);
    type.Field("Decal", &Material::Decal);
    type.Field("Fog", &Material::Fog, ranges::Shares);
}
ENGINE_REGISTER(Material);

// Names must match exactly, case included. The tint goes by "Color", not by its field's name, and
// an unknown name changes nothing but the log.
void Material::SetColor(std::string_view property, Color color) {
    if (property == "Color") {
        MainColor = color;
    } else if (property == "Emission" || property == "_EmissionColor") {
        Emission = color;
    } else {
        Log::Warning("Material '{}' has no colour named '{}'", AssetName(), property);
    }
}

// A null reference is stored like any other and so takes the place of the texture before.
void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
    if (property == "Texture") {
        MainTexture = texture;
    } else {
        Log::Warning("Material '{}' has no texture named '{}'", AssetName(), property);
    }
}

}  // namespace engine
