#pragma once

#include <string_view>

#include "engine/content/Asset.h"
#include "engine/content/Range.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

/// `Cutout` leaves out what is less than half opaque. `Additive` adds light, and is never lit itself.
ENGINE_ENUM(BlendMode, Opaque, Cutout, Transparent, Additive);

/// How a surface looks. Its colour is the product of `MainColor`, the texture and the vertex colour.
class Material : public Asset {
public:
    static constexpr float MatteRoughness = 0.7f;  ///< from here on there is no highlight and no reflection
    /// What content may give `Roughness`, and what is drawn of any other that a model or code gives: below the least
    /// a highlight would shrink to a point that no pixel shows.
    static constexpr ValueRange Roughnesses{0.1, 1};

    Color MainColor;           ///< "Color" in content
    Ref<Texture> MainTexture;  ///< "Texture" in content
    Vector2 Tiling{1, 1};
    Vector2 Offset;
    Color Emission = Color::Black;  ///< shown whatever the light, through the texture
    float Roughness = 1;            ///< the least is a mirror finish; paint is about 0.25
    float Metallic = 0;             ///< how much of the colour is tinted reflection
    BlendMode Blend = BlendMode::Opaque;
    bool Unlit = false;
    bool DoubleSided = false;
    bool Decal = false;  ///< wins over the surface it lies on
    float Fog = 1;       ///< the share of the fog it takes

    /// By the name in content; "_EmissionColor" is another name for "Emission". An unknown name is logged.
    void SetColor(std::string_view property, Color color);
    void SetTexture(std::string_view property, Ref<Texture> texture);

    static void Describe(Type<Material>& type);
};

}  // namespace engine
