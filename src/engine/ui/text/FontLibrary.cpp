/*
 * Opens fonts by file name and turns icon names and inline sprite references into glyphs and
 * sprites. Everything is looked up on first use and then kept in maps, failures included, so a bad
 * file or sprite reference is not tried again. InlineSprite falls back on IconSprite, which relies
 * on IconGlyph and the list of names that it loads.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/content/Content.h"
#include "engine/ui/Sprite.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

/// By weight, upright and italic.
constexpr std::string_view FaceFiles[][2] = {
    {"fonts/Inter-Regular.otf", "fonts/Inter-Italic.otf"},
    {"fonts/Inter-Medium.otf", "fonts/Inter-MediumItalic.otf"},
    {"fonts/Inter-Bold.otf", "fonts/Inter-BoldItalic.otf"},
    {"fonts/Inter-Black.otf", "fonts/Inter-BlackItalic.otf"},
};
constexpr std::string_view IconFile = "fonts/MaterialIcons-Regular.ttf";
constexpr std::string_view IconNamesFile = "fonts/MaterialIcons-Regular.codepoints";
constexpr std::string_view InlineSpritesPath = "ui/inline_sprites";

}  // namespace

// The rows of the table must follow the order of FontWeight, and the bool picks the column: bold
// italic is the third row, second column.
const Font& FontLibrary::Face(FontWeight weight, bool italic) {
    return Open(FaceFiles[static_cast<int>(weight)][italic]);
}

const Font& FontLibrary::Icons() {
    return Open(IconFile);
}

std::optional<GlyphId> FontLibrary::IconGlyph(std::string_view name) {
    if (!_iconCharacters) ReadIconNames();
    const auto found = _iconCharacters->find(name);
    if (found == _iconCharacters->end()) return std::nullopt;
    return Icons().Glyph(found->second);
}

Ref<Sprite> FontLibrary::IconSprite(std::string_view name) {
    // Checking first keeps unknown names from leaving empty entries in `_iconSprites`.
    if (!IconGlyph(name)) return nullptr;
    Ref<Sprite>& sprite = _iconSprites[std::string(name)];
    if (!sprite) {
        sprite = Content::Create<Sprite>(Owner::Application(), std::string(name));
        sprite->Icon = name;
    }
    return sprite;
}

Ref<Sprite> FontLibrary::InlineSprite(const std::string& numberOrName) {
    const auto [entry, isNew] = _inlineSprites.try_emplace(numberOrName);
    if (!isNew) return entry->second;

    std::size_t index = 0;
    const char* end = numberOrName.data() + numberOrName.size();
    // The whole text must be digits to count as an index. For "3d_rotation" parsing stops after
    // the 3, so it is taken as an icon name.
    if (std::from_chars(numberOrName.data(), end, index).ptr != end) {
        entry->second = IconSprite(numberOrName);
    } else if (const auto set = Content::Load<SpriteSet>(InlineSpritesPath); set && index < set->Sprites.size()) {
        entry->second = set->Sprites[index];
    }
    if (!entry->second) Log::Error("A text names the unknown sprite '{}'", numberOrName);
    return entry->second;
}

const Font& FontLibrary::Open(std::string_view file) {
    if (const auto found = _fonts.find(file); found != _fonts.end()) return found->second;
    // Built inside the map, because a Font can be neither copied nor moved. Map entries stay put,
    // so references handed out earlier survive the opening of further fonts.
    const Font& font = _fonts.try_emplace(std::string(file), Content::ReadFile(file).value_or("")).first->second;
    if (!font.IsUsable()) Log::Error("{}: the font is missing or damaged", file);
    return font;
}

void FontLibrary::ReadIconNames() {
    const std::optional<std::string> text = Content::ReadFile(IconNamesFile);
    if (!text) Log::Error("{}: the list of icon names is missing", IconNamesFile);
    // Set even when the file could not be read, or IconGlyph would try to read it on every call.
    _iconCharacters.emplace();
    std::istringstream lines(text.value_or(""));
    std::string name;
    // Code points are hexadecimal: `home e88a` maps "home" to 0xE88A. Reading ends at the first
    // pair that does not parse, and the first of two equal names wins.
    std::uint32_t character = 0;
    while (lines >> name >> std::hex >> character) _iconCharacters->emplace(name, character);
}

}  // namespace engine
