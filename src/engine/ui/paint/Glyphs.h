#pragma once

#include "engine/ui/Trim.h"
#include "engine/ui/text/TextLayout.h"

#include <span>

namespace engine {

class Painter;

/// Paints the shadow, then the outline, then the glyphs, each rasterised at the size at which it appears.
/// The pens count from `origin`.
void PaintGlyphs(Painter& painter, std::span<const PlacedGlyph> glyphs, Vector2 origin, Color color, const Trim& trim);

}  // namespace engine
