#include "game/presentation/ViewBeside.h"

#include <algorithm>

#include "engine/core/Phase.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"

namespace UI {

using namespace engine;

namespace {

constexpr float LargestShift = 0.5f;  // of the viewport: what lies straight ahead stays on screen
// Of the viewport: a panel in the middle leaves strips that differ by a rounding, which must not move the target
// from one side to the other as the panel grows in.
constexpr float ClearlyWider = 0.01f;

/// The panel's box on screen, as it is or as it will be when a tween that shows it has grown it to its own size.
Rect Settled(const RectTransform& panel) {
    const Rect bounds = panel.ScreenBounds();
    const Vector3 scale = panel.GetTransform().LocalScale();
    const Vector2 pivot = panel.ScreenPosition();
    const Vector2 grown(std::max(1 / std::max(std::abs(scale.x), 1e-3f), 1.0f),
                        std::max(1 / std::max(std::abs(scale.y), 1e-3f), 1.0f));
    return Rect::FromMinMax(pivot + Scale(bounds.Min() - pivot, grown), pivot + Scale(bounds.Max() - pivot, grown));
}

void Reset(Camera& camera) {
    camera.Framing.reset();
    camera.LeftOut.reset();
    camera.LensShift.x = 0;
    camera.Zoom = 1;
    camera.Unhidden = {0, 0, 1, 1};
}

}  // namespace

void ViewBeside::Describe(Type<ViewBeside>& type) {
    type.Field("Panel", &ViewBeside::Panel).Needed();
    type.Field("TargetTag", &ViewBeside::TargetTag);
    type.Field("Fill", &ViewBeside::Fill, {0.1, 1});
    type.Field("SmallestZoom", &ViewBeside::SmallestZoom, {0.1, 1});
    type.Field("Speed", &ViewBeside::Speed, ranges::Factors);
    type.Field("CutLayers", &ViewBeside::CutLayers);
}
ENGINE_REGISTER(ViewBeside);

namespace {

/// The free widths on the left and the right of the panel, in shares of the camera's viewport.
std::pair<float, float> FreeWidths(const Camera& camera, const RectTransform& panel) {
    const Rect area = camera.PixelArea();
    const Rect settled = Settled(panel);
    return {Clamp01((settled.x - area.x) / area.width), Clamp01((area.x + area.width - settled.Max().x) / area.width)};
}

}  // namespace

void ViewBeside::ChooseSide(const Camera& camera) {
    const auto [left, right] = FreeWidths(camera, *Panel);
    if (!_right)
        _right = right + ClearlyWider >= left;
    else if (*_right ? left > right + ClearlyWider : right > left + ClearlyWider)
        _right = !*_right;
}

Rect ViewBeside::Strip(const Camera& camera) const {
    const auto [left, right] = FreeWidths(camera, *Panel);
    return _right.value_or(true) ? Rect{1 - right, 0, right, 1} : Rect{0, 0, left, 1};
}

std::optional<ViewBeside::Span> ViewBeside::TargetSpan(const Camera& camera) const {
    const Ref<SceneObject> target = SceneObject::FindByTag(TargetTag);
    if (!target) return std::nullopt;

    // The span across the viewport of the upright box round its meshes, as it would be with the lens as it was
    // made: that box takes in all of a vehicle however it lies, where each part's own box leaves out corners.
    const std::optional<Bounds> box = MeshRenderer::WorldBoundsBelow(*target);
    if (!box) return std::nullopt;
    Span span{Infinity, -Infinity, Infinity, -Infinity};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 seen = camera.WorldToViewport(box->Center + Scale(box->Extents, sign));
        if (seen.z <= camera.Near) return std::nullopt;  // a view from the seat
        const float x = 0.5f + (seen.x - 0.5f - camera.LensShift.x) / camera.Zoom;
        const float y = 0.5f + (seen.y - 0.5f - camera.LensShift.y) / camera.Zoom;
        span.Least = std::min(span.Least, x);
        span.Most = std::max(span.Most, x);
        span.Lowest = std::min(span.Lowest, y);
        span.Highest = std::max(span.Highest, y);
    }
    if (span.Most <= span.Least) return std::nullopt;
    return span;
}

LensFraming ViewBeside::Framing(const Camera& camera) const {
    return {Strip(camera), Fill, SmallestZoom, LargestShift};
}

ViewBeside::Lens ViewBeside::KeptBeside(const Camera& camera, Span target, Lens eased, Lens wanted) const {
    // With a lens, a share x of the viewport as it was made shows at 0.5 + Shift + Zoom (x - 0.5).
    // It keeps a little way off the panel's edge, as it does where it fills the strip.
    const Rect strip = Strip(camera);
    const float margin = strip.width * (1 - Fill) / 4;
    const float lowest = strip.x + margin - 0.5f - eased.Zoom * (target.Least - 0.5f);
    const float highest = strip.Max().x - margin - 0.5f - eased.Zoom * (target.Most - 0.5f);
    if (lowest > highest) return wanted;  // at this zoom it is wider than the strip
    // Nor may it reach past the top or the bottom, where the lens that it wants takes in more.
    if (wanted.Zoom < eased.Zoom &&
        (0.5f + eased.Zoom * (target.Lowest - 0.5f) < 0 || 0.5f + eased.Zoom * (target.Highest - 0.5f) > 1))
        return wanted;
    const float shift = Clamp(eased.Shift, lowest, highest);
    if (std::abs(shift) > LargestShift) return wanted;
    return {shift, eased.Zoom};
}

void ViewBeside::Enabled() {
    OnPhase(Phase::Cameras).Add({this, &ViewBeside::SetLens});
    // The cameras that move earlier in this frame, before the lens is set, already keep clear the strip beside it.
    ShowStrip();
}

void ViewBeside::ShowStrip() {
    const Ref<Camera> camera = Camera::Main();
    if (_camera && camera != _camera) Reset(*_camera);
    _camera = camera;
    if (!camera) return;

    ChooseSide(*camera);
    camera->Framing = Framing(*camera);
    // While the panel grows in, more of the picture shows beside it than the strip that the target keeps to.
    const Rect area = camera->PixelArea();
    const Rect drawn = Panel->ScreenBounds();
    const Rect strip = camera->Framing->Strip;
    if (*_right) {
        const float from = std::min(Clamp01((drawn.Max().x - area.x) / area.width), strip.x);
        camera->Unhidden = {from, 0, 1 - from, 1};
    } else {
        camera->Unhidden = {0, 0, std::max(Clamp01((drawn.x - area.x) / area.width), strip.width), 1};
    }
    // The cameras look for a place clear of the scenery first. Where none is, as in a tunnel, under a deck or at the
    // foot of a steep bank, what still comes in front of the target is left out; from a clear place, only the ground
    // inside the target's box on a steep slope.
    camera->LeftOut.reset();
    if (CutLayers == LayerMask{0}) return;
    const Ref<SceneObject> target = SceneObject::FindByTag(TargetTag);
    if (!target) return;
    if (const std::optional<Bounds> box = MeshRenderer::WorldBoundsBelow(*target))
        camera->LeftOut = CutAway{*box, CutLayers, target};
}

void ViewBeside::SetLens() {
    ShowStrip();
    const Ref<Camera> camera = _camera;
    if (!camera) return;

    const LensFraming framing = *camera->Framing;
    const std::optional<Span> target = TargetSpan(*camera);
    const Lens wanted = target ? framing.For(target->Least, target->Most, target->Lowest, target->Highest) : Lens{};
    const float share = Clamp01(Speed * Time::UnscaledDelta());
    Lens eased{Lerp(camera->LensShift.x, wanted.Shift, share), Lerp(camera->Zoom, wanted.Zoom, share)};
    if (target) eased = KeptBeside(*camera, *target, eased, wanted);
    camera->LensShift.x = eased.Shift;
    camera->Zoom = eased.Zoom;
}

void ViewBeside::Disabled() {
    OnPhase(Phase::Cameras).RemoveAll(this);
    if (_camera) Reset(*_camera);
    _camera = nullptr;
    _right.reset();
}

}  // namespace UI
