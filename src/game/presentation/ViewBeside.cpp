#include "game/presentation/ViewBeside.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"

namespace UI {

using namespace engine;

namespace {

constexpr float LargestShift = 0.5f;  // of the viewport: what lies straight ahead stays on screen

void Reset(Camera& camera) {
    camera.LensShift.x = 0;
    camera.Zoom = 1;
    camera.Unhidden = {0, 0, 1, 1};
}

}  // namespace

void ViewBeside::Describe(Type<ViewBeside>& type) {
    constexpr int afterTheCamerasHaveMoved = 950;
    type.ExecutionOrder(afterTheCamerasHaveMoved);
    type.Field("Panel", &ViewBeside::Panel).Needed();
    type.Field("TargetTag", &ViewBeside::TargetTag);
    type.Field("Fill", &ViewBeside::Fill, {0.1, 1});
    type.Field("SmallestZoom", &ViewBeside::SmallestZoom, {0.1, 1});
    type.Field("Speed", &ViewBeside::Speed, ranges::Factors);
}
ENGINE_REGISTER(ViewBeside);

Rect ViewBeside::Strip(const Camera& camera) const {
    const Rect area = camera.PixelArea();
    const Rect panel = Panel->ScreenBounds();
    const float left = Clamp01((panel.x - area.x) / area.width);
    const float right = Clamp01((area.x + area.width - panel.Max().x) / area.width);
    return right >= left ? Rect{1 - right, 0, right, 1} : Rect{0, 0, left, 1};
}

std::optional<ViewBeside::Lens> ViewBeside::Wanted(const Camera& camera) const {
    const Ref<SceneObject> target = SceneObject::FindByTag(TargetTag);
    if (!target) return std::nullopt;

    // The span across the viewport of the upright box round its meshes, as it would be with the lens as it was
    // made: that box takes in all of a vehicle however it lies, where each part's own box leaves out corners.
    const std::optional<Bounds> box = MeshRenderer::WorldBoundsBelow(*target);
    if (!box) return std::nullopt;
    float least = Infinity;
    float most = -Infinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 seen = camera.WorldToViewport(box->Center + Scale(box->Extents, sign));
        if (seen.z <= camera.Near) return std::nullopt;  // a view from the seat
        const float x = 0.5f + (seen.x - 0.5f - camera.LensShift.x) / camera.Zoom;
        least = std::min(least, x);
        most = std::max(most, x);
    }

    const Rect area = camera.PixelArea();
    const Rect panel = Panel->ScreenBounds();
    const float left = (panel.x - area.x) / area.width;
    const float right = (area.x + area.width - panel.Max().x) / area.width;
    const float room = std::max(left, right);
    if (room <= 0 || most <= least) return std::nullopt;

    Lens lens;
    lens.Zoom = Clamp(Fill * room / (most - least), SmallestZoom, 1);
    const float width = (most - least) * lens.Zoom;
    const float offset = width <= room ? room / 2 : width / 2;
    const float middle = right >= left ? 1 - right + offset : left - offset;
    lens.Shift = Clamp(middle - 0.5f - lens.Zoom * ((least + most) / 2 - 0.5f), -LargestShift, LargestShift);
    return lens;
}

void ViewBeside::LateFrameStep() {
    const Ref<Camera> camera = Camera::Main();
    if (_camera && camera != _camera) Reset(*_camera);
    _camera = camera;
    if (!camera) return;

    camera->Unhidden = Strip(*camera);
    const Lens wanted = Wanted(*camera).value_or(Lens{});
    const float share = Clamp01(Speed * Time::UnscaledDelta());
    camera->LensShift.x = Lerp(camera->LensShift.x, wanted.Shift, share);
    camera->Zoom = Lerp(camera->Zoom, wanted.Zoom, share);
}

void ViewBeside::Disabled() {
    if (_camera) Reset(*_camera);
    _camera = nullptr;
}

}  // namespace UI
