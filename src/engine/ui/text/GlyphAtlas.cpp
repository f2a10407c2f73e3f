/*
 * Turns glyph keys into places on texture pages, drawing each glyph the first time it is asked
 * for. Find rasterises a new key, Pack writes it with a blank rim, and MakeRoom moves the shared
 * cursor to a free spot beforehand. The cursor belongs to the last page in use; Tidy forgets the
 * glyphs but keeps the textures for refilling.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

const AtlasGlyph& GlyphAtlas::Find(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        // A size of 50 steps is 12.5 pixels.
        const auto pixels = [](int steps) { return static_cast<float>(steps) / GlyphKey::StepsPerPixel; };
        entry->second = Pack(key.Face->Rasterize(key.Glyph, pixels(key.Size), pixels(key.Swell), pixels(key.Shift)));
    }
    return entry->second;
}

void GlyphAtlas::Tidy() {
    constexpr std::size_t MaxPages = 16;
    if (_pagesInUse <= MaxPages) return;
    _glyphs.clear();
    // The cursor can stay as it is: with no page in use, MakeRoom starts at a page's corner.
    _pagesInUse = 0;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    // A blank rim keeps neighbours out of the filter, which reaches farther on text seen from afar.
    const int rim = _use == Use::World ? 8 : 2;
    const int width = bitmap.Width + 2 * rim;
    const int height = bitmap.Height + 2 * rim;
    if (bitmap.Coverage.empty() || width > PageSize || height > PageSize) return {};

    // The zeroed rim is written along with the glyph, which also wipes old pixels from a reused
    // page.
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(width * height));
    for (int row = 0; row < bitmap.Height; ++row) {
        std::copy_n(bitmap.Coverage.begin() + row * bitmap.Width, bitmap.Width,
                    cell.begin() + (row + rim) * width + rim);
    }
    MakeRoom(width, height);
    const Ref<Texture>& page = _pages[_pagesInUse - 1];
    page->Write(_x, _y, width, height, cell);

    // The quad takes in one pixel of the rim, so that a turned or magnified glyph fades out at its sides.
    const Vector2 size(bitmap.Width + 2, bitmap.Height + 2);
    // With a 10 by 12 bitmap, a rim of 2 and the cursor at (100, 0), ink starts at (102, 2) and
    // the 12 by 14 quad at (101, 1).
    const Vector2 corner(_x + rim - 1, _y + rim - 1);
    const Vector2 origin(bitmap.Left - 1, bitmap.Top - bitmap.Height - 1);
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    return {page, Rect::FromMinMax(corner / PageSize, (corner + size) / PageSize),
            Rect::FromMinMax(origin, origin + size)};
}

// Tries the current row, then the next row, then a fresh page. Pack has already turned away cells
// larger than a page, so a fresh one is sure to have room.
void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > PageSize) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    if (_pagesInUse > 0 && _y + height <= PageSize) return;
    _x = _y = _rowHeight = 0;
    if (++_pagesInUse <= _pages.size()) return;
    _pages.push_back(Texture::Create(Owner::Application(), PageSize, PageSize, TextureFormat::Alpha));
    _pages.back()->Mipmapped = _use == Use::World;
}

}  // namespace engine
