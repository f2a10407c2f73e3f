/*
 * Turns a camera's lens settings into matrices, and converts points between world, viewport and
 * screen. `HalfSizeAt` is the shared base: the conversions and the orthographic matrix take the
 * view's extent from it, and the perspective matrix uses the same `VerticalAngle`, so picked
 * points agree with the drawn picture. Field of view and zoom are clamped where they are used, not
 * where they are set. Enabled cameras join a roster, from which `Main` and `All` read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/platform/Screen.h"
#include "engine/render/Roster.h"

namespace engine {
namespace {

float Within(float value, const ValueRange& range) {
    return Clamp(value, static_cast<float>(range.Low), static_cast<float>(range.High));
}

}  // namespace

// `FieldOfView` and `Zoom` get the same ranges here that `Within` applies when drawing, so the two
// must stay one constant each.
void Camera::Describe(Type<Camera>& type) {
    type.Field("FieldOfView", &Camera::FieldOfView, FieldsOfView);
    type.Field("NarrowestAspect", &Camera::NarrowestAspect, engine::ranges::Factors);
    // A perspective has no depth left at 0 m.
    type.Field("Near", &Camera::Near, {0.01, 10000});
    type.Field("Far", &Camera::Far, engine::ranges::Sizes);
    type.Field("Orthographic", &Camera::Orthographic);
    type.Field("OrthographicSize", &Camera::OrthographicSize, engine::ranges::Sizes);
    type.Field("Viewport", &Camera::Viewport, engine::ranges::Shares);
    type.Field("LensShift", &Camera::LensShift, {-1, 1});  // viewports
    type.Field("Zoom", &Camera::Zoom, Zooms);
    type.Field("Order", &Camera::Order);
    type.Field("Layers", &Camera::Layers);
    type.Field("Background", &Camera::Background);
    type.Field("BackgroundColor", &Camera::BackgroundColor, engine::ranges::Shares);
}
ENGINE_REGISTER(Camera);

Ref<Camera> Camera::Main() {
    for (const auto& [id, camera] : Roster<Camera>::Members()) {
        // A doomed camera is passed over even while it is still in the roster; with no other match
        // the result is null.
        if (camera->GetSceneObject().Tag() == MainTag && !camera->IsDoomed()) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    for (const auto& [id, camera] : Roster<Camera>::Members()) cameras.emplace_back(camera);
    // The sort is stable, so cameras of equal `Order` keep their order in the roster and do not
    // swap from frame to frame.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Order; });
    return cameras;
}

Rect Camera::PixelArea() const {
    const Vector2 screen = Service<Screen>().Size();
    return Rect::FromMinMax(Scale(Viewport.Min(), screen), Scale(Viewport.Max(), screen));
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    // An empty viewport counts as square, which spares the callers a division by zero.
    return area.IsEmpty() ? 1 : area.width / area.height;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // At 60 degrees and 10 m ahead, half the height is 10 * tan(30) = 5.77 m. An orthographic view
    // is the same at any distance: size 5 at zoom 0.5 gives 10 m. For a perspective a negative
    // distance gives negative sizes.
    const float height =
        Orthographic ? OrthographicSize / Within(Zoom, Zooms) : distance * std::tan(VerticalAngle() * Deg2Rad / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewProjection() const {
    const Quaternion inverse = GetTransform().Rotation().Inverse();
    // The inverse of the object's position and rotation; its scale is left out, so a scaled object
    // does not distort the picture.
    const Matrix4 view = Matrix4::FromTRS(inverse * -GetTransform().Position(), inverse, Vector3::One);
    // Clip space runs from -1 to 1, so a shift by a whole viewport is one of 2.
    const Matrix4 shift = Matrix4::FromTRS(Vector3(LensShift * 2, 0), Quaternion::Identity, Vector3::One);
    // Applied after the projection, the shift is multiplied by w and divided by it again, so it
    // moves near and far things alike.
    if (!Orthographic) return shift * Matrix4::Perspective(VerticalAngle(), Aspect(), Near, Far) * view;
    const Vector2 half = HalfSizeAt(Near);
    return shift * Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, Near, Far) * view;
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vector2 half = HalfSizeAt(local.z);
    const Vector2 middle = Vector2(0.5f, 0.5f) + LensShift;
    // In a perspective a point level with the camera has no place in the picture; the middle
    // stands in for it. Behind the camera x and y come out mirrored, so callers have to look at z.
    if (half.y == 0) return Vector3(middle, local.z);
    return {middle.x + local.x / half.x / 2, middle.y + local.y / half.y / 2, local.z};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 inViewport = WorldToViewport(point);
    const Rect area = PixelArea();
    return Vector3(area.Min() + Scale(inViewport.XY(), area.Size()), inViewport.z);
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    // Undoes `WorldToViewport`: without a shift, x = 0.75 becomes 0.5, half way from the middle to
    // the right edge. z is measured along the camera's axis, not along the line to the point.
    const Vector3 local(Scale((point.XY() - LensShift) * 2 - Vector2::One, HalfSizeAt(point.z)), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    return ViewportToWorld(Vector3(ScreenToViewport(point.XY()), point.z));
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
    const Rect area = PixelArea();
    if (area.IsEmpty()) return Vector2::Zero;
    return {(point.x - area.x) / area.width, (point.y - area.y) / area.height};
}

Ray Camera::ViewportRay(Vector2 point) const {
    // The half size at 1 m is the tangent of the half angle, so with z = 1 it gives the slope of
    // the ray. Orthographic rays all run parallel to the axis.
    const Vector2 slope = Orthographic ? Vector2::Zero : Scale((point - LensShift) * 2 - Vector2::One, HalfSizeAt(1));
    return {ViewportToWorld(Vector3(point, Near)), GetTransform().TransformDirection(Vector3(slope, 1).Normalized())};
}

void Camera::Enabled() {
    Roster<Camera>::Join(*this);
}

void Camera::Disabled() {
    Roster<Camera>::Leave(*this);
}

float Camera::VerticalAngle() const {
    return AngleShownFor(FieldOfView);
}

float Camera::AngleShownFor(float fieldOfView) const {
    const float angle = Within(fieldOfView, FieldsOfView);
    // With `NarrowestAspect` 1.6 and an aspect of 0.8 this is 2: a field of 60 degrees has a half
    // tangent of 0.577, doubled to 1.155, which shows 98.2 degrees. At the default of 0 it stays
    // 1.
    const float widened = Aspect() >= NarrowestAspect ? 1 : NarrowestAspect / Aspect();
    // Returns the angle itself, free of the rounding that a trip through tan and atan would add.
    if (widened == 1 && ZoomShown() == 1) return angle;
    return AngleThrough(std::tan(angle * Deg2Rad / 2) * widened, Zoom);
}

float Camera::ZoomShown() const {
    return Within(Zoom, Zooms);
}

float Camera::AngleThrough(float halfTangent, float zoom) {
    // Zoom divides the tangent, not the angle: a half tangent of 1 at zoom 0.5 becomes 2, which is
    // 126.9 degrees instead of 90.
    return Within(2 * std::atan(halfTangent / Within(zoom, Zooms)) * Rad2Deg, FieldsOfView);
}

float Camera::FieldOfViewFor(float verticalAngle) const {
    const float angle = Within(verticalAngle, FieldsOfView);
    const float widened = Aspect() >= NarrowestAspect ? 1 : NarrowestAspect / Aspect();
    const float zoom = ZoomShown();
    if (widened == 1 && zoom == 1) return angle;
    // Runs `AngleShownFor` backwards, so both must change together: 98.2 degrees with `widened` at
    // 2 gives 60 again. Where either one reaches the limits of `FieldsOfView`, the way back is no
    // longer exact.
    return Within(2 * std::atan(std::tan(angle * Deg2Rad / 2) * zoom / widened) * Rad2Deg, FieldsOfView);
}

}  // namespace engine
