#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetComponent.h"

#include <optional>

namespace engine {

class Camera;
class CanvasScaler;

/// `Overlay` covers the screen. `Camera` covers one camera's viewport, and lies under every overlay.
ENGINE_ENUM(CanvasMode, Overlay, Camera);

/// The root of an interface: every object below it is a widget, drawn over those before it. Disabled, it shows nothing
/// and takes no input. A canvas inside another is independent of it.
class Canvas : public WidgetComponent {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    Ref<Camera> View;   ///< of a camera canvas; the main camera when none
    int SortOrder = 0;  ///< a higher one is drawn on top

    /// In pixels.
    Rect Viewport() const;
    /// Pixels per unit.
    float ScaleFactor() const;
    Affine2 ToScreen() const;

    /// Lays the widgets out if anything that matters has changed. Nothing is laid out until someone needs it.
    const Widget& UpdateLayout();
    /// Appends its widgets in drawing order.
    void Collect(std::vector<ShownWidget>& list);

    static void Describe(Type<Canvas>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::optional<Widget> _root;
    std::uint64_t _layoutRevision = 0;
    Vector2 _laidOutSize;
    Ref<CanvasScaler> _scaler;
};

}  // namespace engine
