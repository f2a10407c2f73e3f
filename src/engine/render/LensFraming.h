#pragma once

#include "engine/math/Rect.h"

namespace engine {

/// How a camera's lens frames a target in the part of the viewport that the interface leaves in view: it slides the
/// picture sideways and takes in more, without turning the camera, so that the target shows in the middle of `Strip`
/// taking up to `Fill` of its width; where the strip is too narrow even at `SmallestZoom`, the target keeps to the
/// strip's inner edge. The target stays clear of the top and the bottom as far as `SmallestZoom` allows. A camera that
/// looks for a new place tests the picture that the lens will settle on there.
struct LensFraming {
    Rect Strip{0, 0, 1, 1};  ///< shares of the viewport
    float Fill = 0.85f;      ///< of the strip's width, at most
    float SmallestZoom = 0.45f;
    float LargestShift = 0.5f;  ///< of the viewport: what lies straight ahead stays on screen

    struct Lens {
        float Shift = 0;  ///< as the camera's `LensShift.x`
        float Zoom = 1;   ///< as the camera's
    };

    /// What puts a target that spans `least` to `most` across the viewport and `lowest` to `highest` up it, in its
    /// shares with the lens as it was made, in its place. Where the target reaches past the top or the bottom, the
    /// picture takes in more, which brings it in towards the middle.
    Lens For(float least, float most, float lowest, float highest) const;

    /// The least distance from a target's middle at which a ball of `radius` round it shows whole in the strip at
    /// `SmallestZoom`, across it and up it, however the target lies. `halfSlope` is the tangent of half the vertical
    /// field of view of the lens as it was made, and `aspect` the picture's. None, as 0, where the strip is empty.
    float FittingDistance(float radius, float halfSlope, float aspect) const;
};

}  // namespace engine
