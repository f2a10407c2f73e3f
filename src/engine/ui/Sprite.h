#pragma once

#include "engine/Core.h"
#include "engine/ui/Edges.h"
#include "engine/ui/Trim.h"

namespace engine {

class Painter;
class Texture;

/// A picture for the interface: a texture, or a glyph of the icon font, which is crisp at any size.
/// A sprite field takes `icon:NAME`, the path of a PNG file, the path of a sprite asset, or a sprite written in place.
class Sprite : public Asset {
public:
    Ref<Texture> Picture;
    Edges Border;               ///< texels at the sides that keep their size when the rest is stretched
    std::string Icon;           ///< a name in the icon font, in place of a picture
    std::optional<Color> Tint;  ///< an icon's own colour, whatever colour it is drawn in

    /// By what a sprite field takes. Logs an error and gives none when there is no such thing.
    static Ref<Sprite> Load(std::string_view name);
    /// A sprite as it is, the sprite of a texture, and none for anything else.
    static Ref<Sprite> From(Ref<Object> asset);

    bool IsIcon() const { return !Icon.empty(); }
    std::uint32_t Glyph() const;
    /// Width over height.
    float Aspect() const;

    /// An icon stays square, and only an icon takes the trim.
    void Paint(Painter& painter, const Rect& area, Color top, Color bottom, const Trim& trim) const;

    std::string Validate() const override;
    static void Describe(Type<Sprite>& type);

private:
    void PaintSliced(Painter& painter, const Rect& area, Color top, Color bottom) const;
};

/// The sprites that rich text names by number. Texts use the asset "ui/inline_sprites".
class SpriteSet : public Asset {
public:
    std::vector<Ref<Sprite>> Sprites;

    static void Describe(Type<SpriteSet>& type);
};

template <>
struct Codec<Ref<Sprite>> : PlainCodec<Ref<Sprite>> {
    static void Read(Ref<Sprite>& value, const Node& node, Reader& reader);
};

}  // namespace engine
