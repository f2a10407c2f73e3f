/*
 * Opens a font held in memory with both FreeType and stb_truetype, then answers questions about
 * its glyphs. FreeType gives character lookup, advances, line measures and pictures, while
 * stb_truetype gives kerning. Measures come in font units and are divided into ems; advances and
 * kernings are remembered per glyph or pair, with 0 standing in for a failure. When no face could
 * be opened, lookups and measures return 0 and pictures come out empty.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include <stb_truetype.h>

#include <cmath>

namespace engine {

namespace {

// FreeType takes these lengths in 64ths of a pixel, so 12.5 becomes 800.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// On success the outer border replaces the glyph and the old one is destroyed, so the caller's
// handle changes. On failure the glyph keeps its plain shape.
void Swell(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& source) {
    GlyphBitmap copy{static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left,
                     source.top};
    for (int row = 0; row < copy.Height; ++row) {
        // Rows lie `pitch` bytes apart, which can exceed the width. Copying just the width puts
        // pixel (x, y) at y * Width + x.
        const std::uint8_t* first = source.bitmap.buffer + row * source.bitmap.pitch;
        copy.Coverage.insert(copy.Coverage.end(), first, first + copy.Width);
    }
    return copy;
}

}  // namespace

struct Font::Face {
    // Closing the library also closes the face opened from it. This body runs before `Bytes` is
    // freed.
    ~Face() { FT_Done_FreeType(Library); }

    float ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / Outlines->units_per_EM; }

    // Both libraries read these bytes in place, so they must stay unchanged for as long as the
    // face lives.
    std::string Bytes;
    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    stbtt_fontinfo Pairs{};  ///< FreeType does not read the table in which modern fonts keep their kerning
};

Font::Font(std::string bytes) {
    auto face = std::make_unique<Face>();
    face->Bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(face->Bytes.data());
    // The steps run in order and stop at the first failure; `_face` then stays null and ~Face
    // releases whatever was opened.
    const bool opened = FT_Init_FreeType(&face->Library) == 0 &&
                        FT_New_Memory_Face(face->Library, data, std::ssize(face->Bytes), 0, &face->Outlines) == 0 &&
                        FT_IS_SCALABLE(face->Outlines) && stbtt_InitFont(&face->Pairs, data, 0) != 0;
    if (opened) _face = std::move(face);
}

Font::~Font() = default;

GlyphId Font::Glyph(char32_t character) const {
    return _face ? FT_Get_Char_Index(_face->Outlines, character) : 0;
}

float Font::Advance(GlyphId glyph) const {
    const auto [entry, isNew] = _advances.try_emplace(glyph);
    FT_Fixed advance = 0;
    if (isNew && _face && FT_Get_Advance(_face->Outlines, glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
        entry->second = _face->ToEms(advance);
    }
    return entry->second;
}

float Font::Kerning(GlyphId left, GlyphId right) const {
    // The order of the pair counts: left 3 and right 5 make 0x300000005, which differs from the
    // key for 5 and 3.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && _face) {
        entry->second =
            _face->ToEms(stbtt_GetGlyphKernAdvance(&_face->Pairs, static_cast<int>(left), static_cast<int>(right)));
    }
    return entry->second;
}

float Font::LineHeight() const {
    return _face ? _face->ToEms(_face->Outlines->height) : 0;
}

float Font::CapitalHeight() const {
    constexpr float TypicalCapitalHeight = 0.7f;
    if (!_face) return 0;
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(_face->Outlines, FT_SFNT_OS2));
    return metrics && metrics->sCapHeight > 0 ? _face->ToEms(metrics->sCapHeight) : TypicalCapitalHeight;
}

GlyphBitmap Font::Rasterize(GlyphId glyph, float pixelsPerEm, float swell, float shift) const {
    // At 72 dots per inch a point is one pixel, so sizes can be passed in pixels.
    constexpr FT_UInt OnePixelPerPoint = 72;
    FT_Glyph shape = nullptr;
    if (!_face || FT_Set_Char_Size(_face->Outlines, 0, ToFixed(pixelsPerEm), OnePixelPerPoint, OnePixelPerPoint) != 0 ||
        FT_Load_Glyph(_face->Outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->Outlines->glyph, &shape) != 0) {
        return {};
    }
    if (swell > 0) Swell(_face->Library, shape, swell);

    GlyphBitmap bitmap;
    FT_Vector pen{ToFixed(shift), 0};
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // Success has replaced the outline with a bitmap glyph, failure has left the outline; either
    // way one glyph remains to be released.
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace engine
