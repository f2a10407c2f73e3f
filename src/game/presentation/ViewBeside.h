#pragma once

#include <optional>
#include <string>

#include "engine/Core.h"
#include "engine/math/Rect.h"
#include "engine/render/LensFraming.h"
#include "engine/scene/Layers.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace UI {

/// While enabled, slides the main camera's picture sideways, without turning the camera, so that the object tagged
/// `TargetTag` shows in the middle of the wider strip of screen beside `Panel` (the right one when they are as good as
/// equal, and the one it took first until the other grows clearly wider).
/// Where the strip is too narrow for it, the picture takes in more (down to `SmallestZoom`), and then the target
/// keeps to the panel's edge. The picture eases over as the target or the camera moves, but never so slowly that the
/// target goes behind the panel: where the eased lens would leave it there, the lens takes the nearest one that shows
/// it in the strip. It tells the camera which strip is left in view, and has it leave out the scenery on `CutLayers`
/// that would come between it and the target or across the strip there, where the camera found no place clear of it.
class ViewBeside : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Panel;
    std::string TargetTag = "Player";
    float Fill = 0.85f;          ///< of the strip's width, at most, that the target takes
    float SmallestZoom = 0.45f;  ///< of the camera
    float Speed = 3;             ///< how fast the picture changes, per second of unscaled time: a run ends slowed down
    engine::LayerMask CutLayers{0};  ///< of the scenery that the camera may leave out

    static void Describe(engine::Type<ViewBeside>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    /// Tells the main camera which strip is left in view, how the lens will frame the target there and what it leaves
    /// out of the picture round the target.
    void ShowStrip();
    /// Once every camera has moved for the frame, also those that follow in the late streams: a lens set before
    /// them would frame where the camera was.
    void SetLens();

    using Lens = engine::LensFraming::Lens;
    /// Where the target spans across the viewport and up it, in shares of it, as it would with the lens as it was made.
    struct Span {
        float Least = 0;
        float Most = 0;
        float Lowest = 0;
        float Highest = 0;
    };

    /// Takes the side of the panel that the target shows on: the wider, but a strip that it has taken is kept until
    /// the other is clearly wider.
    void ChooseSide(const engine::Camera& camera);
    /// The free strip beside the panel on the side taken, in shares of the camera's viewport.
    engine::Rect Strip(const engine::Camera& camera) const;
    /// The target's span, or none where the camera cannot see all of it.
    std::optional<Span> TargetSpan(const engine::Camera& camera) const;
    /// How it frames the target beside the panel, which also tells the cameras what the lens will settle on.
    engine::LensFraming Framing(const engine::Camera& camera) const;
    /// `eased`, or the nearest lens to it that shows the target in the strip.
    Lens KeptBeside(const engine::Camera& camera, Span target, Lens eased, Lens wanted) const;

    engine::Ref<engine::Camera> _camera;
    std::optional<bool> _right;  ///< the side taken, once one is
};

}  // namespace UI
