/*
 * Cuts convex shapes to the mask and appends them to a triangle list. Quad goes through Polygon,
 * which cuts the shape once for each piece of the mask and fans what is left, while a band without
 * a mask is stitched together directly. Cutting takes place in the widget's units; AddVertices
 * applies transform, saturation and tint only afterwards. Texture and clip are set on the list
 * before the vertices are added.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/render/Texture.h"
#include "engine/render/TriangleList.h"

#include <array>

namespace engine {

namespace {

// Walks the edges of a convex shape and keeps the part on the inner side of one line. Corners on
// the line itself stay, each edge that crosses it gains a corner there, and the order is
// preserved. The result is empty if the whole shape lies outside.
std::vector<PaintVertex> Cut(const std::vector<PaintVertex>& corners, const HalfPlane& keep) {
    std::vector<PaintVertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PaintVertex& from = corners[i];
        const PaintVertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = keep.Depth(from.Position);
        const float toDepth = keep.Depth(to.Position);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Depths of 3 and -1 cross at 0.75 of the way. Just one of the two is negative here, so
        // the divisor is not zero.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)});
    }
    return kept;
}

Color Saturate(Color color, float saturation) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // A saturation of 0 leaves a grey of the same weighted brightness, 1 leaves the colour as it
    // is, and the opacity stays in both cases.
    return Lerp(Color{brightness, brightness, brightness, color.a}, color, saturation);
}

}  // namespace

bool Painter::IsOnPixelGrid() const {
    const Affine2& toPixels = State.ToPixels;
    return toPixels.IsUpright() && Approximately(toPixels.Right.x, State.RestScale) &&
           Approximately(toPixels.Up.y, State.RestScale);
}

Rect Painter::SnapToPixels(const Rect& rect) const {
    if (!IsOnPixelGrid()) return rect;
    // Rounding the size apart from the place keeps a disc round and a moving panel the same size.
    const Vector2 size{std::round(rect.width * State.RestScale), std::round(rect.height * State.RestScale)};
    // With a scale of 1 and no offset, a rectangle from 10.4 with a width of 20.3 becomes 20 wide;
    // its corner comes to 10.55 and rounds to 11.
    const Vector2 corner = State.ToPixels.Point(rect.Center()) - size / 2;
    const Vector2 min = Vector2{std::round(corner.x), std::round(corner.y)} - State.ToPixels.Origin;
    return Rect::FromMinMax(min / State.RestScale, (min + size) / State.RestScale);
}

void Painter::Polygon(std::span<const PaintVertex> corners, const Ref<Texture>& texture) {
    if (Mask.Pieces.empty()) AddFan(corners, texture);
    for (const std::vector<HalfPlane>& piece : Mask.Pieces) {
        // Each piece cuts a fresh copy of the whole shape.
        std::vector<PaintVertex> kept(corners.begin(), corners.end());
        for (const HalfPlane& side : piece) kept = Cut(kept, side);
        AddFan(kept, texture);
    }
}

void Painter::Band(std::span<const PaintVertex> outer, std::span<const PaintVertex> inner) {
    const auto count = static_cast<std::uint32_t>(outer.size());
    // A ring is not convex and cannot be cut as a whole, so under a mask each of its segments goes
    // through Polygon as a shape of four corners.
    if (!Mask.Pieces.empty()) {
        for (std::uint32_t i = 0, last = count - 1; i < count; last = i++) {
            Polygon(std::array{outer[last], outer[i], inner[i], inner[last]});
        }
        return;
    }
    _triangles.Use({}, State.Clip);
    const std::uint32_t firstOuter = AddVertices(outer);
    const std::uint32_t firstInner = AddVertices(inner);
    // Starting with the last corner closes the ring. Corners are paired by index, which is why
    // both loops need equally many.
    for (std::uint32_t i = 0, last = count - 1; i < count; last = i++) {
        _triangles.AddQuad(firstOuter + last, firstOuter + i, firstInner + i, firstInner + last);
    }
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Ref<Texture>& texture, Color top, Color bottom) {
    if (rect.IsEmpty()) return;
    const Vector2 max = rect.Max();
    const Vector2 uvMax = uv.Max();
    // Texture coordinates run down while y runs up, so the lower corners take the larger v.
    const std::array<PaintVertex, 4> corners{{{{rect.x, rect.y}, {uv.x, uvMax.y}, bottom},
                                              {{max.x, rect.y}, {uvMax.x, uvMax.y}, bottom},
                                              {{max.x, max.y}, {uvMax.x, uv.y}, top},
                                              {{rect.x, max.y}, {uv.x, uv.y}, top}}};
    Polygon(corners, texture);
}

void Painter::AddFan(std::span<const PaintVertex> corners, const Ref<Texture>& texture) {
    // Cutting can leave nothing or a mere sliver, which must not touch the list.
    if (corners.size() < 3) return;
    _triangles.Use(texture, State.Clip);
    const std::uint32_t first = AddVertices(corners);
    // All triangles share the first corner, so five corners make three; this fills the shape
    // correctly only if it is convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i) _triangles.AddTriangle(first, first + i - 1, first + i);
}

std::uint32_t Painter::AddVertices(std::span<const PaintVertex> vertices) {
    // Indices count from the vertices that are already in the list.
    const auto first = static_cast<std::uint32_t>(_triangles.Vertices.size());
    for (const PaintVertex& vertex : vertices) {
        const Vector2 position = State.ToPixels.Point(vertex.Position);
        const Color color = Saturate(vertex.Tint, State.Saturation) * State.Tint;
        _triangles.AddVertex({position.x, position.y, 0}, vertex.Uv, color);
    }
    return first;
}

}  // namespace engine
