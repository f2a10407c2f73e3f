#pragma once

#include <optional>

#include "engine/content/Range.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Frustum.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/render/CutAway.h"
#include "engine/render/LensFraming.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// What lies behind everything a camera draws. With `None` the earlier cameras' picture shows through.
ENGINE_ENUM(CameraBackground, Sky, Color, None);

/// Draws the scene as seen along its object's z axis. Screen points are pixels and viewport points are 0..1, both
/// from the bottom left; the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";
    /// What content may give the lens, and what it makes of any other number that code sets.
    static constexpr ValueRange FieldsOfView{1, 179};  ///< degrees, vertical
    static constexpr ValueRange Zooms{0.01, 100};

    float FieldOfView = 60;     ///< degrees, vertical
    float NarrowestAspect = 0;  ///< a narrower view grows taller instead of losing its sides
    float Near = 0.3f;          ///< m
    float Far = 3000;           ///< m
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< m, half the height of the view
    Rect Viewport{0, 0, 1, 1};   ///< its share of the screen
    /// Slides the picture without turning the camera: what lies straight ahead shows this far from the viewport's
    /// middle, in viewport widths and heights.
    Vector2 LensShift;
    /// Below 1 the picture takes in more around its middle, as a wider `FieldOfView` would, while that field stays
    /// free for whatever sets it.
    float Zoom = 1;
    /// The part of the viewport, in its shares, that the interface leaves in view; a virtual camera that keeps its
    /// picture clear of scenery looks there.
    Rect Unhidden{0, 0, 1, 1};
    /// How whatever sets the lens frames the target in `Unhidden`, where something does; a virtual camera that
    /// tries a new place tests the picture that the lens will settle on there, not only the one it has now.
    std::optional<LensFraming> Framing;
    /// Where set, the scenery that the picture leaves out in `Unhidden`, so that a target shows there clear of it.
    std::optional<CutAway> LeftOut;
    int Order = 0;  ///< a higher one draws later
    LayerMask Layers = LayerMask::All();
    CameraBackground Background = CameraBackground::Sky;
    Color BackgroundColor{0.07f, 0.09f, 0.14f};

    /// The oldest enabled camera whose object is tagged `MainTag`.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    Rect PixelArea() const;
    float Aspect() const;
    Matrix4 ViewProjection() const;
    Frustum ViewFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Vector2 ScreenToViewport(Vector2 point) const;
    /// Both start on the near plane.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const { return ViewportRay(ScreenToViewport(point)); }
    /// The `FieldOfView` that shows this vertical angle, in degrees, at the present aspect and zoom: a smaller one
    /// where a narrow view grows taller.
    float FieldOfViewFor(float verticalAngle) const;
    /// The vertical angle, in degrees, that the picture takes in with this `FieldOfView` at the present aspect and
    /// zoom, as it is drawn: a wider one where a narrow view grows taller or the zoom takes in more.
    float AngleShownFor(float fieldOfView) const;
    /// `Zoom` as the lens draws with it.
    float ZoomShown() const;
    /// The vertical angle, in degrees, that a lens of `zoom` shows of a picture that reaches `halfTangent` up for each
    /// metre ahead without it, as a camera draws it.
    static float AngleThrough(float halfTangent, float zoom);

    static void Describe(Type<Camera>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    /// Half the width and height of the view, in metres, that far in front.
    Vector2 HalfSizeAt(float distance) const;
    float VerticalAngle() const;  ///< degrees
};

}  // namespace engine
