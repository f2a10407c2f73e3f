#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

/// One letter, icon or picture of a text.
struct PlacedGlyph {
    const Font* Face = nullptr;  ///< none for a picture
    GlyphId Glyph = 0;
    Ref<Sprite> Picture;
    Vector2 Pen;     ///< left end of the baseline; for an icon or picture, its lower left corner
    float Size = 0;  ///< units to the em
    std::optional<Color> Tint;
};

/// A text set into a box. Positions are in units from the box's lower left corner.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    Rect Extent;  ///< of the lines; it reaches outside the box when the text does not fit
    int LineCount = 0;
    float Size = 0;  ///< units to the em, after shrinking
};

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vector2 box, Alignment alignment);

/// The room that a text takes at its full size. `width` counts only when the style wraps.
Vector2 MeasureText(std::string_view markup, const TextStyle& style, float width);

}  // namespace engine
