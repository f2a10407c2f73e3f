#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;
class SceneObject;
struct DrawnHit;

/// The scenery that a camera leaves out of its picture so that a target shows whole and clear in the part of the
/// viewport that the interface leaves in view, where no place round the target is clear. In that part it leaves out
/// what lies nearer to the camera than the middle of the target and may not show across a picture of it: ground that
/// the target stands on and kerbs and barriers lower than `LowScenery` above its foot stay, as does ground facing up
/// below its top; posts, pillars, parasols, decks, tunnel roofs and steep banks go. It also leaves out what hides the
/// upper half of the target: whatever is higher than its middle on the way from the camera to the far side of its box,
/// as a bough, a crest or the lip of a bank that it lies behind. On a slope steeper than a fifth of a right angle, that
/// takes in the ground inside the box on the side that rises. Where a camera stands clear of the scenery, nothing
/// across the picture is left out, and nothing in front of the target but such ground. A camera that draws without
/// perspective leaves nothing out.
struct CutAway {
    static constexpr float LowScenery = 1.5f;    ///< m above the target's foot
    static constexpr float GroundFacing = 0.7f;  ///< of a unit normal, upwards: ground, not a bank

    Bounds Box;               ///< round the target's meshes, in the world
    LayerMask Layers;         ///< of what may be left out
    Ref<SceneObject> Target;  ///< never left out, with all below it

    /// Whether `object` is on the layers left out and is not the target nor below it.
    bool Takes(const SceneObject& object) const;
    /// Whether something that `Takes` accepts, seen at `point` on a face whose normal, turned to the camera, is
    /// `normal`, is left out of the picture of `camera`.
    bool LeavesOut(const Camera& camera, Vector3 point, Vector3 normal) const;
};

/// Whether the cut of `camera`, where it has one, leaves out what a line of sight met: a filter that looks past it.
bool IsCutAway(const Camera& camera, const DrawnHit& hit);

}  // namespace engine
