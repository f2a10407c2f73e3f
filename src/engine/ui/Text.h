#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace engine {

/// Rich text on a canvas. Pointers pass through it unless `BlocksPointer` is set.
class Text : public Graphic, public TextBlock {
public:
    Text() { BlocksPointer = false; }

    Edges Padding;

    /// Where the lines lie when the widget covers `area`.
    Rect Extent(const Rect& area) const;

    void Paint(Painter& painter, const Rect& area) override;
    float ContentSize(int axis, float width) const override;

    static void Describe(Type<Text>& type);

protected:
    void Created() override { CountText(); }
    void TextChanged() override;
};

}  // namespace engine
