#pragma once

#include <optional>
#include <string>

#include "engine/Core.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace UI {

/// While enabled, slides the main camera's picture sideways, without turning the camera, so that the object tagged
/// `TargetTag` shows in the middle of the wider strip of screen beside `Panel` (the right one when they are equal).
/// Where the strip is too narrow for it, the picture takes in more (down to `SmallestZoom`), and then the target
/// keeps to the panel's edge. It tells the camera which strip is left in view.
class ViewBeside : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Panel;
    std::string TargetTag = "Player";
    float Fill = 0.85f;          ///< of the strip's width, at most, that the target takes
    float SmallestZoom = 0.45f;  ///< of the camera
    float Speed = 3;             ///< how fast the picture changes, per second of unscaled time: a run ends slowed down

    static void Describe(engine::Type<ViewBeside>& type);

protected:
    void LateFrameStep() override;
    void Disabled() override;

private:
    struct Lens {
        float Shift = 0;
        float Zoom = 1;
    };

    /// The wider free strip beside the panel, in shares of the camera's viewport.
    engine::Rect Strip(const engine::Camera& camera) const;
    /// What puts the target in its place, or none where the camera cannot see all of it.
    std::optional<Lens> Wanted(const engine::Camera& camera) const;

    engine::Ref<engine::Camera> _camera;
};

}  // namespace UI
