#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyle.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Sprite;

/// The one typeface and the one icon set, each face opened when first needed. Reach it as `Service<FontLibrary>()`.
/// A font file that is missing or damaged is logged once, and what is written in it stays blank.
class FontLibrary {
public:
    const Font& Face(FontWeight weight, bool italic);
    const Font& Icons();

    std::optional<GlyphId> IconGlyph(std::string_view name);
    /// None for a name that the icon font lacks.
    Ref<Sprite> IconSprite(std::string_view name);
    /// What `<sprite=...>` stands for: an entry of the inline sprite set, or an icon. An unknown one is logged once.
    Ref<Sprite> InlineSprite(const std::string& numberOrName);

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    const Font& Open(std::string_view file);
    void ReadIconNames();

    ByName<Font> _fonts;
    std::optional<ByName<char32_t>> _iconCharacters;
    ByName<Ref<Sprite>> _iconSprites;
    ByName<Ref<Sprite>> _inlineSprites;
};

}  // namespace engine
