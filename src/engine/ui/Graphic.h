#pragma once

#include "engine/ui/WidgetComponent.h"

namespace engine {

class Painter;

/// Something drawn in a widget's rectangle. Several on one object are drawn in their order.
class Graphic : public WidgetComponent {
public:
    bool BlocksPointer = true;  ///< also while it is transparent

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    virtual void Paint(Painter& painter, const Rect& area) = 0;
    /// What a rectangle that fits its content needs along an axis. `width` is known only for axis 1.
    virtual float ContentSize(int axis, float width) const { return 0; }

    static void Describe(Type<Graphic>& type);

private:
    engine::Color _color;
};

}  // namespace engine
