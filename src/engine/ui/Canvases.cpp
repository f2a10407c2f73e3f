/*
 * Keeps the enabled canvases in drawing order and gathers their widgets into one list, which both
 * drawing and pointer hits read. Sorting happens on each request, because a canvas's mode and sort
 * order are public fields that can change without notice. Drawing hooks into the graphics'
 * overlays on construction.
 */
#include "engine/ui/Canvases.h"

#include "engine/render/Graphics.h"
#include "engine/render/TriangleList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

bool MayBeSeen(const ShownWidget& widget) {
    // Shadows and texts that overflow reach beyond their rectangle.
    constexpr float Reach = 256;
    // The negative shrink grows the rectangle before it is mapped, so the reach is in units: at a
    // scale of 1.5 it covers 384 pixels.
    const Rect bounds = widget.State.ToPixels.Bounds(Edges::All(-Reach).Shrink(widget.Area));
    return widget.State.Tint.a > 0 && widget.State.Clip->Overlaps(bounds);
}

}  // namespace

Canvases::Canvases() {
    Service<Graphics>().Overlays.Add({this, &Canvases::Draw});
}

void Canvases::Add(Canvas& canvas) {
    _canvases.emplace_back(&canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

std::span<const ShownWidget> Canvases::Shown() {
    Sort();
    _shown.clear();
    for (const Ref<Canvas>& canvas : _canvases) canvas->Collect(_shown);
    return _shown;
}

Ref<FocusScope> Canvases::TopScope() {
    Sort();
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        if (const Ref<FocusScope> scope = (*canvas)->UpdateLayout().LastScope()) return scope;
    }
    return nullptr;
}

void Canvases::Draw(TriangleList& triangles) {
    _atlas.Tidy();
    Painter painter(triangles, _atlas);
    const Ref<Selectable> ringed = Service<Navigator>().Ringed();
    const ShownWidget* focus = nullptr;
    for (const ShownWidget& widget : Shown()) {
        if (!MayBeSeen(widget)) continue;
        painter.State = widget.State;
        for (const Ref<Graphic>& graphic : widget.Source->Graphics) graphic->Paint(painter, widget.Area);
        // Only remembered here and painted after the loop, so that no later widget covers the
        // ring.
        if (ringed && widget.Source->Control == ringed) focus = &widget;
    }
    if (focus) Navigator::PaintRing(painter, *focus);
}

void Canvases::Sort() {
    const auto rank = [](const Ref<Canvas>& canvas) {
        // False sorts before true, so camera canvases come before every overlay whatever their
        // sort order. The id settles ties, which `std::sort` would otherwise leave in any order.
        return std::tuple(canvas->Mode == CanvasMode::Overlay, canvas->SortOrder, canvas->InstanceId());
    };
    std::sort(_canvases.begin(), _canvases.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

}  // namespace engine
