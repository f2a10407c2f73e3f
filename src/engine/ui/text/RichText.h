#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text in one style, or one inline sprite.
struct TextRun {
    std::string Characters;  ///< UTF-8; for a sprite, its number or icon name
    bool IsSprite = false;
    bool Bold = false;
    bool Italic = false;
    float Scale = 1;  ///< of the text's size
    std::optional<Color> Tint;
};

/// Understands `<b>`, `<i>`, `<color=#rrggbb>`, `<size=80%>` and their closing forms, `<br>`, `<sprite=0>` and
/// `<sprite=icon_name>`. Anything else between angle brackets is ordinary text.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// What a reader sees: the text without its tags and sprites.
std::string StripTags(std::string_view markup);

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
