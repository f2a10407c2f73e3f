/*
 * Places a rich text inside its padded area. The extent and the painting ask for a layout of the
 * same box size and so share one cached layout, while the content size is measured apart from it.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvases.h"
#include "engine/ui/paint/Glyphs.h"

namespace engine {

Rect Text::Extent(const Rect& area) const {
    const Rect box = Padding.Shrink(area);
    const Rect& extent = LayOut(box.Size()).Extent;
    return Rect::FromMinMax(box.Min() + extent.Min(), box.Min() + extent.Max());
}

void Text::Paint(Painter& painter, const Rect& area) {
    const Rect box = Padding.Shrink(area);
    if (Color().a > 0) PaintGlyphs(painter, LayOut(box.Size()).Glyphs, box.Min(), Color(), *this);
}

float Text::ContentSize(int axis, float width) const {
    // A width is measured with endless room, so nothing wraps; a height wraps at the given width
    // less the horizontal padding, so 200 with a total of 20 wraps at 180.
    return (MeasureText(GetText(), *this, axis == 0 ? Infinity : width - Padding.Total().x) + Padding.Total())[axis];
}

void Text::TextChanged() {
    if (!IsActiveAndEnabled()) return;
    // Only a rectangle that is sized by its content depends on the text.
    if (GetRect().FitsContent(0) || GetRect().FitsContent(1)) Service<Canvases>().InvalidateLayout();
}

void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>();
    DescribeText(type);
    type.Field("Padding", &Text::Padding, ranges::Layout);
    type.Operation("SetText", static_cast<void (Text::*)(std::string)>(&Text::SetText));
}
ENGINE_REGISTER(Text);

}  // namespace engine
