#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A glyph's number within its font; 0 is the font's picture for a character that it lacks.
using GlyphId = std::uint32_t;

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  ///< pixels from the pen to the first column
    int Top = 0;   ///< pixels from the baseline up to the first row
    std::vector<std::uint8_t> Coverage;
};

/// One TrueType or OpenType face. Its measures are in ems and unhinted, so text breaks alike at every resolution.
class Font {
public:
    /// From the bytes of a font file. Damaged ones give a font in which every glyph is blank and takes no room.
    explicit Font(std::string bytes);
    ~Font();

    bool IsUsable() const { return _face != nullptr; }

    GlyphId Glyph(char32_t character) const;
    float Advance(GlyphId glyph) const;
    float Kerning(GlyphId left, GlyphId right) const;
    float LineHeight() const;
    float CapitalHeight() const;

    /// `swell` thickens the glyph on every side, `shift` moves it to the right; both are in pixels.
    GlyphBitmap Rasterize(GlyphId glyph, float pixelsPerEm, float swell, float shift) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    mutable std::unordered_map<GlyphId, float> _advances;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace engine
