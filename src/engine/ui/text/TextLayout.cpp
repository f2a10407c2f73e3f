/*
 * Places the glyphs of a marked-up text in a box, or measures the room it needs. The Typesetter
 * first turns the runs into pieces measured in ems, in reading order. BreakLines groups them into
 * lines for a given width, LargestSizeThatFits repeats that at smaller and smaller sizes, and
 * Place breaks once more at the chosen size and converts to units. The pieces do not change after
 * construction, whereas the lines are replaced by every BreakLines.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/Service.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichText.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float SpriteSize = 1.1f;  // ems
constexpr float Tolerance = 1e-3f;  // ems; a box made to fit a text must hold it in spite of rounding

/// A glyph before lines are broken. Lengths are in ems of the whole text, and the pen is an offset.
struct Piece {
    PlacedGlyph Glyph;
    char32_t Character = 0;  ///< 0 for a sprite
    float Advance = 0;
    float Scale = 1;
};

struct Line {
    // `First` up to but not including `End` are indices into the pieces; a newline or space at
    // which the line was broken is left out.
    std::size_t First = 0;
    std::size_t End = 0;
    float Width = 0;
    float Scale = 0;  ///< of its largest letter
};

/// Sets a text in ems, so that trying another size only means breaking the lines again.
class Typesetter {
public:
    Typesetter(std::string_view markup, const TextStyle& style)
        : _style(style), _fonts(Service<FontLibrary>()), _font(_fonts.Face(style.Weight, style.Italic)) {
        for (const TextRun& run : ParseRichText(markup)) run.IsSprite ? AddSprite(run) : AddLetters(run);
    }

    /// Returns the size of the whole in ems.
    Vector2 BreakLines(float width) {
        _lines.clear();
        Vector2 extent;
        for (std::size_t next = 0; next < _pieces.size();) {
            // Without wrapping the width is infinite, so lines end at newlines alone.
            const Line& line = _lines.emplace_back(TakeLine(next, _style.Wrap ? width + Tolerance : Infinity));
            extent = {std::max(extent.x, line.Width), extent.y + Height(line)};
        }
        return extent;
    }

    // Shrinks by 4% a step, as from 28 to 26.88, and settles for MinSize without testing whether
    // that fits. Dividing the box by the size turns it into ems, the unit of the pieces.
    float LargestSizeThatFits(Vector2 box) {
        const auto fits = [&](float size) {
            const Vector2 extent = BreakLines(box.x / size);
            return extent.x <= box.x / size + Tolerance && extent.y <= box.y / size + Tolerance;
        };
        float size = _style.Size;
        while (_style.MinSize > 0 && size > _style.MinSize && !fits(size)) {
            size = std::max(size * 0.96f, _style.MinSize);
        }
        return size;
    }

    TextLayout Place(float size, Vector2 box, Vector2 alignment) {
        // The lines must be broken again, since the last size tried may not be the one chosen.
        const Vector2 extent = BreakLines(box.x / size) * size;
        // Room left over is shared out by the alignment; it is negative when the text is too
        // large, which pushes the corner outside the box.
        const Vector2 corner = Scale(box - extent, alignment);
        TextLayout layout{{}, Rect::FromMinMax(corner, corner + extent), static_cast<int>(_lines.size()), size};
        float top = corner.y + extent.y;
        // With a line height of 1.2 ems, capitals of 0.7 and a size of 100, the baseline lies 95
        // below the top, leaving 25 above and below the capitals.
        for (const Line& line : _lines) {
            // Capitals and digits sit in the middle of their line, which is what the eye expects of a label.
            Vector2 pen{(box.x - line.Width * size) * alignment.x,
                        top - (Height(line) + _font.CapitalHeight() * line.Scale) / 2 * size};
            for (std::size_t i = line.First; i < line.End; ++i) {
                PlacedGlyph& glyph = layout.Glyphs.emplace_back(_pieces[i].Glyph);
                glyph.Pen = pen + glyph.Pen * size;
                // Until here the size was a scale relative to the text, such as 0.8 in an 80% run.
                glyph.Size *= size;
                pen.x += _pieces[i].Advance * size;
            }
            top -= Height(line) * size;
        }
        return layout;
    }

private:
    void AddLetters(const TextRun& run) {
        // Bold markup must stand out from the style: regular and medium text turns bold, and bold
        // text turns black.
        const FontWeight bolder = _style.Weight < FontWeight::Bold ? FontWeight::Bold : FontWeight::Black;
        const Font& font = _fonts.Face(run.Bold ? bolder : _style.Weight, run.Italic || _style.Italic);
        std::optional<GlyphId> kernsWith;
        for (const char32_t character : DecodeUtf8(run.Characters)) {
            const GlyphId glyph = font.Glyph(character);
            const bool isEvenDigit = _style.EvenDigits && character >= U'0' && character <= U'9';
            const float advance = font.Advance(isEvenDigit ? font.Glyph(U'0') : glyph);
            // Kerning is added to the letter before, as that moves the pen for this one. It starts
            // anew with each run, and even digits take no part, or their widths would vary.
            if (kernsWith && !isEvenDigit) _pieces.back().Advance += font.Kerning(*kernsWith, glyph) * run.Scale;
            kernsWith = isEvenDigit ? std::nullopt : std::optional(glyph);

            // Centres the glyph in its advance. If a zero is 0.62 ems wide and a one 0.40, an even
            // one moves right by 0.11.
            const Vector2 offset{(advance - font.Advance(glyph) + _style.LetterSpacing) / 2 * run.Scale, 0};
            _pieces.push_back({{&font, glyph, {}, offset, run.Scale, run.Tint},
                               character,
                               (advance + _style.LetterSpacing) * run.Scale,
                               run.Scale});
        }
    }

    void AddSprite(const TextRun& run) {
        const Ref<Sprite> sprite = _fonts.InlineSprite(run.Characters);
        if (!sprite) return;
        constexpr float Gap = 0.06f;
        const float size = SpriteSize * run.Scale;
        // Centres the sprite on the height of the capitals: at 0.7 ems for those, a sprite of 1.1
        // starts 0.2 below the baseline.
        PlacedGlyph glyph{.Pen{Gap, (_font.CapitalHeight() * run.Scale - size) / 2}, .Size = size};
        if (sprite->IsIcon()) {
            glyph.Face = &_fonts.Icons();
            glyph.Glyph = sprite->Glyph();
            glyph.Tint = sprite->Tint ? sprite->Tint : run.Tint;
        } else {
            glyph.Picture = sprite;
        }
        _pieces.push_back({glyph, 0, size * sprite->Aspect() + 2 * Gap, run.Scale});
    }

    /// Breaks at the last space that fits, or inside a word that is longer than a line. Moves `next` past the break.
    Line TakeLine(std::size_t& next, float width) const {
        // With a width of 5 and advances of 1, "abc def" overflows at 'e'. The line returned is
        // "abc", and `next` moves to 'd', past the space.
        Line line{next, next};
        std::optional<Line> beforeSpace;
        for (; next < _pieces.size(); ++next) {
            const Piece& piece = _pieces[next];
            if (piece.Character == U'\n') {
                // Gives an empty line between two newlines its height.
                line.Scale = std::max(line.Scale, piece.Scale);
                ++next;
                break;
            }
            if (piece.Character == U' ') {
                // Remembers the line without this space. Spaces are not tested against the width,
                // so they never cause a break themselves.
                beforeSpace = line;
            } else if (line.Width + piece.Advance > width && next > line.First) {
                if (!beforeSpace) break;
                next = beforeSpace->End + 1;
                return *beforeSpace;
            }
            // The overflow test above lets the first piece through however wide it is, so each
            // call makes progress and BreakLines comes to an end.
            line = {line.First, next + 1, line.Width + piece.Advance, std::max(line.Scale, piece.Scale)};
        }
        return line;
    }

    // Uses the font of the style even for bold or italic runs, so these do not change the line
    // spacing.
    float Height(const Line& line) const { return _font.LineHeight() * _style.LineSpacing * line.Scale; }

    const TextStyle& _style;
    FontLibrary& _fonts;
    const Font& _font;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
};

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vector2 box, Alignment alignment) {
    // The size is a divisor further on, so it must be above zero.
    if (style.Size <= 0) return {};
    Typesetter typesetter(markup, style);
    return typesetter.Place(typesetter.LargestSizeThatFits(box), box, ToFraction(alignment));
}

Vector2 MeasureText(std::string_view markup, const TextStyle& style, float width) {
    if (style.Size <= 0) return {};
    return Typesetter(markup, style).BreakLines(width / style.Size) * style.Size;
}

}  // namespace engine
