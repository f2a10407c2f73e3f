/*
 * Gives pictures and icon glyphs one form that the interface can paint. Names, loaded assets and
 * content nodes are all turned into sprites here, with icons coming from the font library and each
 * texture getting one shared sprite on first use. Painting then splits by kind: an icon goes out
 * as a single glyph, a picture as nine stretched pieces.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"
#include "engine/render/Texture.h"
#include "engine/ui/paint/Glyphs.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/FontLibrary.h"

#include <array>
#include <map>

namespace engine {

namespace {

constexpr std::string_view IconPrefix = "icon:";

/// The sprite of each texture that has been used as one, by the texture's instance id.
struct TextureSprites {
    // The references keep the sprites alive, so asking again for a texture gives the same object.
    std::map<int, Ref<Sprite>> Sprites;
};

std::string UnknownIcon(std::string_view name) {
    return fmt::format("the icon font has no '{}'", name);
}

}  // namespace

Ref<Sprite> Sprite::Load(std::string_view name) {
    if (!name.starts_with(IconPrefix)) return From(Content::Load<Asset>(name));
    name.remove_prefix(IconPrefix.size());
    const Ref<Sprite> icon = Service<FontLibrary>().IconSprite(name);
    if (!icon) Log::Error("{}", UnknownIcon(name));
    return icon;
}

Ref<Sprite> Sprite::From(Ref<Object> asset) {
    const Ref<Texture> texture = asset.As<Texture>();
    if (!texture) return asset.As<Sprite>();
    // A reference into the map: the lookup adds an empty entry for a new texture, and the
    // assignment below fills it.
    Ref<Sprite>& sprite = Service<TextureSprites>().Sprites[texture->InstanceId()];
    if (!sprite) {
        sprite = Content::Create<Sprite>(texture, texture->AssetName());
        sprite->Picture = texture;
    }
    return sprite;
}

std::uint32_t Sprite::Glyph() const {
    // An unknown name gives 0, the case that Validate reports.
    return Service<FontLibrary>().IconGlyph(Icon).value_or(0);
}

float Sprite::Aspect() const {
    // An icon has no picture and so counts as square.
    return Picture ? static_cast<float>(Picture->Width()) / static_cast<float>(Picture->Height()) : 1;
}

void Sprite::Paint(Painter& painter, const Rect& area, Color top, Color bottom, const Trim& trim) const {
    if (area.IsEmpty()) return;
    if (IsIcon()) {
        // The shorter side sets the size. In an area of 40 by 24 the icon is 24 wide and starts 12
        // left of and below the centre.
        const float side = std::fmin(area.width, area.height);
        const PlacedGlyph glyph{&Service<FontLibrary>().Icons(), Glyph(), {}, Vector2::One * -side / 2, side, Tint};
        PaintGlyphs(painter, {&glyph, 1}, area.Center(), top, trim);
    } else if (Picture) {
        PaintSliced(painter, area, top, bottom);
    }
}

void Sprite::PaintSliced(Painter& painter, const Rect& area, Color top, Color bottom) const {
    const Vector2 texels(Picture->Width(), Picture->Height());
    // Borders that would overlap shrink together.
    const float scale = std::fmin(1.0f, std::fmin(area.width / Border.Total().x, area.height / Border.Total().y));
    const std::array xs{area.x, area.x + Border.Left * scale, area.Max().x - Border.Right * scale, area.Max().x};
    const std::array ys{area.y, area.y + Border.Bottom * scale, area.Max().y - Border.Top * scale, area.Max().y};
    // Uses the borders unscaled, so a border that had to shrink is squeezed as a whole instead of
    // being cut off.
    const std::array us{0.0f, Border.Left / texels.x, 1 - Border.Right / texels.x, 1.0f};
    // Runs against ys, from 1 at the bottom to 0 at the top, because the texture's rows count
    // downwards while the area's y goes up.
    const std::array vs{1.0f, 1 - Border.Bottom / texels.y, Border.Top / texels.y, 0.0f};
    // Taken at the height within the whole area, so the gradient runs on through the three rows
    // instead of starting anew in each.
    const auto colorAt = [&](float y) { return Lerp(bottom, top, (y - area.y) / area.height); };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.Quad(Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         Rect::FromMinMax({us[column], vs[row + 1]}, {us[column + 1], vs[row]}), Picture,
                         colorAt(ys[row + 1]), colorAt(ys[row]));
        }
    }
}

std::string Sprite::Validate() const {
    // The two are equal when both are set or when neither is, and both cases are errors.
    if (IsIcon() == static_cast<bool>(Picture)) return "a sprite has either a Picture or an Icon";
    return IsIcon() && !Service<FontLibrary>().IconGlyph(Icon) ? UnknownIcon(Icon) : "";
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("Picture", &Sprite::Picture).Field("Border", &Sprite::Border, ranges::LayoutSizes);
    type.Field("Icon", &Sprite::Icon).Field("Tint", &Sprite::Tint, ranges::Shares);
}
ENGINE_REGISTER(Sprite);

void SpriteSet::Describe(Type<SpriteSet>& type) {
    type.Field("Sprites", &SpriteSet::Sprites);
}
ENGINE_REGISTER(SpriteSet);

void Codec<Ref<Sprite>>::Read(Ref<Sprite>& value, const Node& node, Reader& reader) {
    // An icon name is no asset path, so it is dealt with before the reader tries to resolve it. An
    // unknown one fails at its node, where Load only logs.
    if (node.IsScalar() && node.AsText().starts_with(IconPrefix)) {
        const std::string name = node.AsText().substr(IconPrefix.size());
        value = Service<FontLibrary>().IconSprite(name);
        if (!value) node.Fail(UnknownIcon(name));
        return;
    }
    RefKind kind = RefKind::Of<Sprite>();
    // Lets textures through as well as sprites, since From turns a texture into its sprite.
    kind.Accepts = [](Object* asset) { return dynamic_cast<Sprite*>(asset) || dynamic_cast<Texture*>(asset); };
    value = Sprite::From(reader.Resolve(node, kind));
}

}  // namespace engine
