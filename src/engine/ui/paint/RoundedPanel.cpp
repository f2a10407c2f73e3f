/*
 * Paints a panel as nested loops, the shadow first and the body over it. Contours works out the
 * arc of a corner once; each Add then traces a loop at some inset and joins it to the one before
 * with a band that blends their colours. Insets therefore have to grow from call to call, and
 * FillInside closes the middle with the colours of the last loop.
 */
#include "engine/ui/paint/RoundedPanel.h"

#include "engine/ui/Edges.h"
#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

Color Over(Color top, Color bottom) {
    // Half opaque over opaque gives an alpha of 1 and an even mix. If both are clear the division
    // is skipped.
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : top;
}

/// Paints a shape as loops that run parallel to its edge, from the outside in, blending from each loop to the next.
class Contours {
public:
    Contours(Painter& painter, const Rect& area, float radius)
        : _painter(painter), _area(area), _radius(std::min(radius, HalfShorterSide())) {
        // This many chords stay within a tenth of a pixel of the arc.
        const int chords = Clamp(CeilToInt(1.75f * std::sqrt(_radius / painter.PixelSize())), 0, 32);
        // A radius of 16 pixels gives 7 chords and so 8 directions, from right to up. Without a
        // radius there is a single direction, and each corner is one point.
        for (int step = 0; step <= chords; ++step) {
            const float angle = chords == 0 ? 0 : Pi / 2 * static_cast<float>(step) / static_cast<float>(chords);
            _arc.push_back({std::cos(angle), std::sin(angle)});
        }
    }

    void Add(float inset, Color top, Color bottom) {
        // The last loop becomes the outer one of the next band, and the older buffer is used
        // again.
        std::swap(_loop, _previous);
        Trace(std::min(inset, HalfShorterSide()));
        for (PaintVertex& vertex : _loop) {
            // The gradient goes by height within the whole area, so it lines up across all loops.
            vertex.Tint = Lerp(bottom, top, InverseLerp(_area.y, _area.Max().y, vertex.Position.y));
        }
        if (!_previous.empty()) _painter.Band(_previous, _loop);
    }

    void FillInside() { _painter.Polygon(_loop); }

private:
    float HalfShorterSide() const { return std::min(_area.width, _area.height) / 2; }

    void Trace(float inset) {
        // The arcs stay concentric: a radius of 10 becomes 6 at an inset of 4 and 11 at -1. A
        // square corner keeps a radius of 0, as its single direction would push the point
        // sideways.
        const float radius = _arc.size() == 1 ? 0 : std::max(_radius - inset, 0.0f);
        const Rect centres = Edges::All(inset + radius).Shrink(_area);
        const Vector2 min = centres.Min();
        const Vector2 max = centres.Max();
        _loop.clear();
        // The same quarter arc is turned by 90 degrees for each corner, anticlockwise from the top
        // right, so every loop has equally many points in the same order, as Band requires.
        for (Vector2 d : _arc) _loop.push_back({max + d * radius});
        for (Vector2 d : _arc) _loop.push_back({Vector2{min.x, max.y} + Vector2{-d.y, d.x} * radius});
        for (Vector2 d : _arc) _loop.push_back({min - d * radius});
        for (Vector2 d : _arc) _loop.push_back({Vector2{max.x, min.y} + Vector2{d.y, -d.x} * radius});
    }

    Painter& _painter;
    Rect _area;
    // Has to be declared after the area, from which its upper limit is worked out during
    // construction.
    float _radius;
    std::vector<Vector2> _arc;
    std::vector<PaintVertex> _loop;
    std::vector<PaintVertex> _previous;
};

void PaintShadow(const RoundedPanel& panel, Rect area, Painter& painter) {
    area.x += panel.Edge.ShadowOffset.x;
    area.y += panel.Edge.ShadowOffset.y;
    // Even a sharp shadow gets a ramp one pixel wide.
    const float blur = std::max(panel.ShadowBlur, painter.PixelSize() / 2);
    const int steps = panel.ShadowBlur > 0 ? 5 : 1;
    Contours shadow(painter, area, std::max(panel.Radius, panel.ShadowBlur));
    for (int step = 0; step <= steps; ++step) {
        const float depth = static_cast<float>(step) / static_cast<float>(steps);
        const Color color = panel.Edge.ShadowColor.WithAlpha(SmoothStep(0, panel.Edge.ShadowColor.a, depth));
        // A blur of 10 puts the loops at -10, -6, -2, 2, 6 and 10, growing more opaque towards the
        // inside.
        shadow.Add(Lerp(-blur, blur, depth), color, color);
    }
    shadow.FillInside();
}

}  // namespace

void RoundedPanel::Paint(Painter& painter) const {
    const Rect area = painter.SnapToPixels(Area);
    if (area.IsEmpty()) return;
    if (Edge.ShadowColor.a > 0) PaintShadow(*this, area, painter);

    const bool outlined = Edge.OutlineWidth > 0;
    const Color edgeTop = outlined ? Over(Edge.OutlineColor, TopColor) : TopColor;
    const Color edgeBottom = outlined ? Over(Edge.OutlineColor, BottomColor) : BottomColor;
    if (edgeTop.a <= 0 && edgeBottom.a <= 0) return;

    // Every change of colour is spread over one pixel, which smooths the edge.
    const float feather = painter.PixelSize() / 2;
    Contours body(painter, area, Radius);
    // Only the opacity differs between the first two loops, so the edge fades out without a tinge
    // of another colour.
    body.Add(-feather, edgeTop.WithAlpha(0), edgeBottom.WithAlpha(0));
    body.Add(feather, edgeTop, edgeBottom);
    if (outlined) {
        // At least one pixel wide, so that the next inset does not fall outside the loop before
        // it.
        const float width = std::max(Edge.OutlineWidth, 2 * feather);
        body.Add(width - feather, edgeTop, edgeBottom);
        // Over a clear fill the outline fades out in its own colour.
        body.Add(width + feather, TopColor.a > 0 ? TopColor : edgeTop.WithAlpha(0),
                 BottomColor.a > 0 ? BottomColor : edgeBottom.WithAlpha(0));
    }
    // With a thickness the panel is a frame: the fill fades out at that distance from the outer
    // edge and the middle stays unpainted.
    if (Thickness > 0) {
        const float width = std::max(Thickness, 2 * feather);
        body.Add(width - feather, TopColor, BottomColor);
        body.Add(width + feather, TopColor.WithAlpha(0), BottomColor.WithAlpha(0));
    } else if (TopColor.a > 0 || BottomColor.a > 0) {
        body.FillInside();
    }
}

}  // namespace engine
