#pragma once

#include "engine/ui/WidgetComponent.h"

namespace engine {

/// `Expand` keeps all of the reference size on screen and adds room on one axis; the others match one side of it.
ENGINE_ENUM(ScaleMode, Expand, MatchWidth, MatchHeight);

/// Scales the canvas beside it with the screen. Without one, a unit is a pixel.
class CanvasScaler : public WidgetComponent {
public:
    Vector2 ReferenceSize{1280, 720};  ///< units
    ScaleMode Mode = ScaleMode::Expand;

    /// Pixels per unit.
    float ScaleFor(Vector2 viewportSize) const;

    std::string Validate() const override;
    static void Describe(Type<CanvasScaler>& type);
};

}  // namespace engine
