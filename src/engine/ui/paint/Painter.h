#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/paint/FillMask.h"
#include "engine/ui/paint/PaintState.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class GlyphAtlas;
struct TriangleList;

struct PaintVertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

/// Turns flat shapes, given in a widget's own units, into triangles.
class Painter {
public:
    Painter(TriangleList& triangles, GlyphAtlas& atlas) : _triangles(triangles), _atlas(atlas) {}

    PaintState State;
    FillMask Mask;

    GlyphAtlas& Atlas() const { return _atlas; }

    /// The side of one pixel, in units.
    float PixelSize() const { return 1 / State.ToPixels.LargestScale(); }
    /// Upright and unscaled, so that edges and glyphs can sit exactly on pixels.
    bool IsOnPixelGrid() const;
    Rect SnapToPixels(const Rect& rect) const;

    /// `corners` outline a convex shape.
    void Polygon(std::span<const PaintVertex> corners, const Ref<Texture>& texture = {});
    /// The area between two closed loops with equally many corners.
    void Band(std::span<const PaintVertex> outer, std::span<const PaintVertex> inner);
    /// `uv` has its origin at the top left of the texture.
    void Quad(const Rect& rect, const Rect& uv, const Ref<Texture>& texture, Color top, Color bottom);

private:
    void AddFan(std::span<const PaintVertex> corners, const Ref<Texture>& texture);
    std::uint32_t AddVertices(std::span<const PaintVertex> vertices);

    TriangleList& _triangles;
    GlyphAtlas& _atlas;
};

}  // namespace engine
