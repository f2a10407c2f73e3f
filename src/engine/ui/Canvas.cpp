/*
 * Turns the screen's or a camera's area into a size in units, lays a tree of widgets out in it and
 * hands them on with their mapping to pixels. Collecting goes through the layout step, which
 * rebuilds the tree only when the shared revision, the size or the tree itself is out of date.
 * While enabled, the canvas is listed in `Canvases`.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Rect Canvas::Viewport() const {
    if (Mode == CanvasMode::Camera) {
        if (const Ref<Camera> camera = View ? View : Camera::Main()) return camera->PixelArea();
    }
    return Service<Screen>().Area();
}

float Canvas::ScaleFactor() const {
    return _scaler && _scaler->IsEnabled() ? _scaler->ScaleFor(Viewport().Size()) : 1;
}

Affine2 Canvas::ToScreen() const {
    const Rect viewport = Viewport();
    const float scale = ScaleFactor();
    // A pivot of (0.5, 0.5) in a 1920 x 1080 viewport at (0, 0) puts the origin at pixel (960,
    // 540).
    return {{scale, 0}, {0, scale}, viewport.Min() + Scale(viewport.Size(), GetRect().Pivot())};
}

const Widget& Canvas::UpdateLayout() {
    const std::uint64_t revision = Service<Canvases>().LayoutRevision();
    // Must precede the size below, which is divided by this scaler's factor.
    if (revision != _layoutRevision) _scaler = Find<CanvasScaler>();
    const Vector2 size = Viewport().Size() / ScaleFactor();
    if (_root && revision == _layoutRevision && size == _laidOutSize && _root->IsCurrent()) return *_root;

    _layoutRevision = revision;
    _laidOutSize = size;
    // Destroys the old tree, so pointers into it from an earlier `Collect` end here.
    const Widget& root = _root.emplace(GetTransform());
    // Widths come first, because the height of a wrapped text or a grid depends on them.
    for (int axis : {0, 1}) {
        root.Frame->Place(axis, 0, size[axis]);
        root.Arrange(axis);
    }
    return root;
}

void Canvas::Collect(std::vector<ShownWidget>& list) {
    const Widget& root = UpdateLayout();
    root.Collect({.State{.ToPixels = ToScreen(), .RestScale = ScaleFactor(), .Clip = Viewport()}}, list);
}

void Canvas::Enabled() {
    WidgetComponent::Enabled();
    _scaler = Find<CanvasScaler>();
    Service<Canvases>().Add(*this);
    Service<EventSystem>();  // joins the frame when it is first asked for
}

void Canvas::Disabled() {
    WidgetComponent::Disabled();
    Service<Canvases>().Remove(*this);
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("Mode", &Canvas::Mode).Field("View", &Canvas::View).Field("SortOrder", &Canvas::SortOrder);
}
ENGINE_REGISTER(Canvas);

}  // namespace engine
