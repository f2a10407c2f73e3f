#pragma once

#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/render/ClearView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A pose and a lens.
struct Shot {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60;  ///< degrees, vertical
};

/// A shot that a `CameraDirector` can give its camera. It draws nothing itself.
class VirtualCamera : public Component {
public:
    int Priority = 0;        ///< the highest is shown; among equals, the newest
    float FieldOfView = 60;  ///< degrees, vertical
    Ref<Transform> Target;   ///< what it looks at; without one it looks along its own z axis
    std::string TargetTag;   ///< finds a target that is spawned at run time, when the shot begins
    Vector3 AimOffset;       ///< m from the target, in the world's axes
    /// Where it stands, from the target and turned by the target's heading when the shot begins.
    std::optional<Vector3> Offset;
    bool Follows = false;         ///< keeps its distance as the target moves
    bool StartsAtCamera = false;  ///< stands wherever the real camera is when the shot begins
    /// When the shot begins, it goes nearer or further along the line to the point that it aims at, so that the
    /// target's meshes fill this share of the picture's height; 0 leaves it where it stands.
    float TargetShare = 0;
    LayerMask Obstacles{0};  ///< what it stops short of on the way back from the target
    /// What is drawn on these layers never stands in its way, nor between it and its target, nor across the picture
    /// that the main camera shows, short of the target: where it would, the camera goes round to a clear place, as
    /// near as will do.
    LayerMask ClearOf{0};

    /// The enabled one that should be shown.
    static Ref<VirtualCamera> Foremost();

    /// Takes up its place, for a camera that now stands at `cameraPosition`.
    void BeginShot(Vector3 cameraPosition);
    Shot NextShot();

    static void Describe(Type<VirtualCamera>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    /// Where it should stand, on the line from the point it aims at through `position`.
    Vector3 Framed(Vector3 position) const;

    /// The view that `ClearOf` keeps clear, as it is now and, for a target that moves, as it will be in a moment.
    std::optional<ViewOfTarget> ViewNow() const;
    /// Whether the view of a moving target is clear a moment ahead; that of a standing one is as it is now. Against
    /// `around`, where given, as `IsClear`.
    bool IsClearAhead(const ViewOfTarget& view, Vector3 eye, const DrawnIn* around = nullptr) const;
    void KeepClear();

    Vector3 _fromTarget;
    Vector3 _goal;        ///< where `_fromTarget` eases to, from the target
    float _distance = 0;  ///< m from the point it aims at, as the shot began
    Vector3 _lastTargetPosition;
    Vector3 _targetVelocity;  ///< m/s
    /// s of unscaled time until it looks again for a place that stays clear, after a search found none
    float _searchPause = 0;
    float _coveredSearchPause = 0;  ///< as above, for a clear place while where it stands is covered
    SpreadSearch _search;           ///< for a clear place, spread over frames
    SpreadSearch _coverSearch;      ///< for the least covered place, where none is clear
    /// What it looks at, from the target: the aim, or past it where only that keeps the view clear.
    Vector3 _aim;
    Vector3 _aimGoal;  ///< what it looks at from `_goal`, where `_aim` eases to
};

}  // namespace engine
