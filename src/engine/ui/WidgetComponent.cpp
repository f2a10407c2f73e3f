/*
 * Looks up or adds the rectangle on first use and keeps it, and has the canvases lay out again on
 * enabling and disabling.
 */
#include "engine/ui/WidgetComponent.h"

#include "engine/ui/Canvases.h"

namespace engine {

RectTransform& WidgetComponent::GetRect() const {
    if (!_rect) _rect = GetSceneObject().FindOrAdd<RectTransform>();
    return *_rect;
}

void WidgetComponent::Enabled() {
    Service<Canvases>().InvalidateLayout();
}

void WidgetComponent::Disabled() {
    Service<Canvases>().InvalidateLayout();
}

}  // namespace engine
