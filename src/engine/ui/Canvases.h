#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;
class SceneObject;
struct TriangleList;

/// The enabled canvases, and what they show together. Reach it as `Service<Canvases>()`.
class Canvases : public Lifeline {
public:
    Canvases();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void InvalidateLayout() { ++_layoutRevision; }
    std::uint64_t LayoutRevision() const { return _layoutRevision; }

    /// Every widget of every canvas, from the back to the front. The next call overwrites the list.
    std::span<const ShownWidget> Shown();
    /// The focus scope that lies on top.
    Ref<FocusScope> TopScope();

    void Draw(TriangleList& triangles);

private:
    void Sort();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<ShownWidget> _shown;
    std::uint64_t _layoutRevision = 1;
    GlyphAtlas _atlas{GlyphAtlas::Use::Screen};
};

}  // namespace engine
