/*
 * Draws a rich text into the scene with the same glyph painter that canvases use. The layout is in
 * metres; it is painted onto a flat plane in pixels, and the matrix given to the queue scales that
 * back to metres and puts it in place. Shifting everything by half the box centres it on the
 * object.
 */
#include "engine/ui/WorldText.h"

#include "engine/Core.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/paint/Glyphs.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

namespace {

constexpr float PixelsPerEm = 96;

struct WorldGlyphs {
    GlyphAtlas Atlas{GlyphAtlas::Use::World};
};

}  // namespace

WorldText::WorldText() {
    Size = 1;
    // Units are metres here, so the offset that Trim starts with would put the shadow three metres
    // down.
    ShadowOffset = {0, -0.05f};
    CastsShadow = false;
}

Bounds WorldText::LocalBounds() const {
    const Rect& extent = LayOut(Box).Extent;
    const Vector2 min = extent.Min() - Box / 2;
    const Vector2 max = extent.Max() - Box / 2;
    if (!FacesCamera) return Bounds::FromMinMax({min.x, min.y, 0}, {max.x, max.y, 0});
    // A text that faces the camera may turn any way about its origin, so a cube is taken that
    // reaches as far as the farthest corner: 3 across and 4 up give 5 on every axis.
    const Vector3 reach = Vector3::One * Max(-min, max).Length();
    return Bounds::FromMinMax(-reach, reach);
}

void WorldText::Submit(RenderQueue& queue) {
    const TextLayout& layout = LayOut(Box);
    if (layout.Glyphs.empty()) return;

    // A layout size of 0.5 gives 192 pixels per metre, which keeps 96 pixels to the em at any
    // size.
    const float pixelsPerMetre = PixelsPerEm / layout.Size;
    TriangleList triangles;
    Painter painter(triangles, Service<WorldGlyphs>().Atlas);
    // With both scales equal the glyphs are rasterised at exactly this density.
    painter.State = {.ToPixels{{pixelsPerMetre, 0}, {0, pixelsPerMetre}}, .RestScale = pixelsPerMetre};
    PaintGlyphs(painter, layout.Glyphs, -Box / 2, ColorOverride.value_or(_color), *this);

    const Transform& transform = GetTransform();
    const Quaternion rotation = FacesCamera ? queue.EyeRotation() : transform.Rotation();
    const Matrix4 toWorld = Matrix4::FromTRS(transform.Position(), rotation, transform.WorldScale() / pixelsPerMetre);
    queue.Add(triangles, toWorld, {.OnSurface = true});
}

void WorldText::Describe(Type<WorldText>& type) {
    type.Extends<Renderer>();
    DescribeText(type);
    type.Field("Color", &WorldText::_color, ranges::Shares).Field("Box", &WorldText::Box, ranges::Sizes);
    type.Field("FacesCamera", &WorldText::FacesCamera);
    type.Operation("SetText", static_cast<void (WorldText::*)(std::string)>(&WorldText::SetText));
    type.Operation("SetColor", &WorldText::SetColor);
}
ENGINE_REGISTER(WorldText);

}  // namespace engine
