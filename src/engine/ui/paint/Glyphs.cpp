/*
 * Turns placed glyphs into quads, taking an atlas picture for a glyph that has a face and a sprite
 * for one that has not. For an atlas glyph the raster scale is chosen first, then the pen is
 * snapped if the painter is on the pixel grid, and both go into the key that finds the picture.
 * The picture's box is in pixels, so it is divided by that scale again.
 */
#include "engine/ui/paint/Glyphs.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {

namespace {

/// A scaled widget takes the next size up in half octaves, so that an animation does not rasterise on every frame.
float RasterScale(const Painter& painter) {
    const float rest = painter.State.RestScale;
    const float zoom = painter.State.ToPixels.LargestScale() / rest;
    // A zoom of 1.2 goes up to 1.41. The 0.01 keeps a zoom that rounding has put just above 1 from
    // taking the next step.
    return rest * std::exp2(std::ceil(2 * std::log2(zoom) - 0.01f) / 2);
}

int ToSteps(float pixels) {
    // Keys hold whole steps, so sizes that hardly differ share one picture.
    return RoundToInt(pixels * GlyphKey::StepsPerPixel);
}

/// Moves the pen onto a pixel, and returns the share of a pixel that the rasteriser has to make up for.
float SnapPen(const Painter& painter, Vector2& pen, float pixelsPerEm) {
    constexpr float LargestSubpixelSize = 40;
    const Vector2 exact = painter.State.ToPixels.Point(pen);
    // A small glyph at x 10.3 goes to 10 and is rasterised 0.3 further right; a large one goes to
    // the nearest pixel and needs no shift.
    const Vector2 snapped{pixelsPerEm > LargestSubpixelSize ? std::round(exact.x) : std::floor(exact.x),
                          std::round(exact.y)};
    // Pixels turn into units by the rest scale alone, which holds only on the pixel grid;
    // PaintGlyph snaps nowhere else.
    pen += (snapped - exact) / painter.State.RestScale;
    return pixelsPerEm > LargestSubpixelSize ? 0 : exact.x - snapped.x;
}

void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, Vector2 origin, float swell, Color color) {
    // At the atlas's limit the picture stays smaller and the quad stretches it.
    const float scale = std::min(RasterScale(painter), GlyphAtlas::MaxPixelsPerEm / glyph.Size);
    Vector2 pen = origin + glyph.Pen;
    const bool snaps = painter.IsOnPixelGrid() && scale == painter.State.RestScale;
    const float shift = snaps ? SnapPen(painter, pen, glyph.Size * scale) : 0;

    const AtlasGlyph& picture = painter.Atlas().Find(
        {glyph.Face, glyph.Glyph, ToSteps(glyph.Size * scale), ToSteps(swell * scale), ToSteps(shift)});
    const Rect quad = Rect::FromMinMax(pen + picture.Box.Min() / scale, pen + picture.Box.Max() / scale);
    painter.Quad(quad, picture.Uv, picture.Page, color, color);
}

void PaintPicture(Painter& painter, const PlacedGlyph& glyph, Vector2 origin, Color color) {
    if (!glyph.Picture) return;
    const Vector2 pen = origin + glyph.Pen;
    glyph.Picture->Paint(painter, {pen.x, pen.y, glyph.Size * glyph.Picture->Aspect(), glyph.Size}, color, color, {});
}

void PaintBackdrop(Painter& painter, std::span<const PlacedGlyph> glyphs, Vector2 origin, float swell, Color color) {
    if (color.a <= 0) return;
    for (const PlacedGlyph& glyph : glyphs) {
        glyph.Face ? PaintGlyph(painter, glyph, origin, swell, color) : PaintPicture(painter, glyph, origin, color);
    }
}

}  // namespace

void PaintGlyphs(Painter& painter, std::span<const PlacedGlyph> glyphs, Vector2 origin, Color color, const Trim& trim) {
    // Carries only the text's opacity, so shadow, outline, tinted glyphs and pictures keep their
    // own colours yet fade along with the text.
    const Color fade = Color::White.WithAlpha(color.a);
    // The shadow swells by the outline's width, to match the outlined glyphs.
    PaintBackdrop(painter, glyphs, origin + trim.ShadowOffset, trim.OutlineWidth, trim.ShadowColor * fade);
    if (trim.OutlineWidth > 0) PaintBackdrop(painter, glyphs, origin, trim.OutlineWidth, trim.OutlineColor * fade);
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.Face) {
            PaintGlyph(painter, glyph, origin, 0, glyph.Tint ? *glyph.Tint * fade : color);
        } else {
            PaintPicture(painter, glyph, origin, fade);
        }
    }
}

}  // namespace engine
