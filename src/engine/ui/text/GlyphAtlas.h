#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/text/Font.h"

#include <compare>
#include <map>
#include <vector>

namespace engine {

class Texture;

/// One glyph at one size. Lengths are in quarter pixels.
struct GlyphKey {
    static constexpr float StepsPerPixel = 4;

    const Font* Face = nullptr;
    GlyphId Glyph = 0;
    int Size = 0;
    int Swell = 0;
    int Shift = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

/// Where the picture of a glyph lies.
struct AtlasGlyph {
    Ref<Texture> Page;  ///< none for a glyph without ink
    Rect Uv;
    Rect Box;  ///< pixels from the pen, y up
};

/// Rasterises glyphs when they are first drawn, and packs them into textures row by row.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    /// Larger glyphs are drawn magnified, so that every one fits a page.
    static constexpr float MaxPixelsPerEm = 640;

    enum class Use { Screen, World };

    explicit GlyphAtlas(Use use) : _use(use) {}

    const AtlasGlyph& Find(const GlyphKey& key);

    /// Starts afresh once sizes that are no longer used have piled up, as they do while a window is resized.
    /// What `Find` has returned is void afterwards.
    void Tidy();

private:
    AtlasGlyph Pack(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    Use _use;
    std::map<GlyphKey, AtlasGlyph> _glyphs;
    std::vector<Ref<Texture>> _pages;
    std::size_t _pagesInUse = 0;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace engine
