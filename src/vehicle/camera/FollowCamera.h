#pragma once

#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/render/ClearView.h"
#include "engine/render/Sightline.h"
#include "vehicle/camera/CameraPreset.h"
#include "vehicle/core/InitializePlayer.h"

namespace engine {
class Camera;
}

namespace Rudvane {

class CarControllerInput;

/// All that `CameraController` and the game's variant of it share: a rig that follows a car and switches between
/// presets. This object is the pivot; below it lie the yaw pivot, the pitch pivot and the mount that holds the camera.
/// The pivot keeps a world pose of its own, so the rig may be a child of the car without turning with it.
class FollowCamera : public InitializePlayer {
public:
    using CameraPreset = Rudvane::CameraPreset;

    engine::Ref<CarControllerInput> UserControl;  ///< optional: turns the view by hand and switches presets
    std::vector<CameraPreset> CameraPresets;
    engine::Ref<engine::Transform> HorizontalRotation;
    engine::Ref<engine::Transform> VerticalRotation;
    engine::Ref<engine::Transform> CameraParentTransform;
    engine::Ref<engine::Camera> MainCamera;  ///< found or made when none is set

    float ChangeCameraSpeed = 5;     ///< share per second of the way to a new preset
    float DellayAfterMouseMove = 5;  ///< s of driving for which a view turned by hand is kept
    engine::LayerMask ObstacleMask;
    float DistanceToObstacle = 0.1f;  ///< m
    /// While the interface covers part of the picture, as an end panel does, what is drawn on these layers never
    /// stands in the camera's way, nor between it and the car, nor across the part left in view, short of the car:
    /// where it would, the camera goes round to a clear place and looks at the car from there. While it chases, what
    /// is drawn on them covers no more than a small share of the picture short of the car: the camera turns round the
    /// car to the road's side of it, or comes in nearer; off the edge of a raised road or a bank, out to the open side.
    engine::LayerMask ClearOf{0};

    engine::Vector2 CameraRectSize{1, 0.5f};  ///< viewports in a split screen
    engine::Vector2 CameraRectPosP1{0, 0.5f};
    engine::Vector2 CameraRectPosP2{0, 0};

    /// When no preset in the list suits the car, a chase view of the camera's own that fits the car's size.
    const CameraPreset* ActivePreset() const { return _activePreset; }

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    /// Goes on to the next preset that suits the car, and saves the choice.
    void SetNextCamera();
    /// Whether `SetNextCamera` changes the view: more than one preset suits the car.
    bool HasOtherViews() const;
    void SoftMoveCamera() { SoftMoveCamera(true); }
    void SoftMoveCamera(bool needCheckObstacles);
    /// Takes the preset at the present index; a fast change also jumps to its pose.
    void UpdateActiveCamera(bool fastCameraRotation);

    void DrawGizmos();

    static void Describe(engine::Type<FollowCamera>& type);

protected:
    void Created() override;
    void Started() override;

    // Both do nothing unless a car is bound.
    void UpdateCamera();
    void UpdateSpeed();

    /// Whether it draws to one half of the screen.
    virtual bool SharesScreen() const { return false; }

private:
    bool Suits(const CameraPreset& preset) const;
    CameraPreset ChaseFromBehind() const;
    std::string SavedPresetKey() const;
    float TargetSize() const;
    engine::Vector3 TargetPoint();
    void TakeMainCamera();
    void TakeSplitScreenViewport();
    void ResetViewAngles();
    void OnVehicleReset();
    engine::Routine MoveToPreset(bool needCheckObstacles);

    void ChooseViewAngles();
    float AutomaticYaw() const;
    engine::Quaternion WantedPivotRotation() const;
    void TurnViewPivots();
    void UpdateFieldOfView();
    void PlaceMount(bool needCheckObstacles);
    void AvoidObstacles();
    float ClearReach(engine::Vector3 pivot, engine::Vector3 direction, float distance, float outOfTarget) const;
    struct ClearPicture {
        float Reach = 0;     ///< m along the line
        float Turn = 0;      ///< degrees round the pivot's up
        bool Clear = false;  ///< as the camera stands, without either
    };
    ClearPicture PictureFrom(engine::Vector3 pivot, engine::Vector3 direction, engine::Quaternion rotation, float reach,
                             float wantedReach, float outOfTarget, float turned);
    float DistanceOutOfTarget(engine::Vector3 pivot, engine::Vector3 direction) const;
    bool Falling() const;
    void KeepUncoveredViewClear();
    void Shake();

    const CameraPreset* _activePreset = nullptr;
    CameraPreset _fallbackPreset;
    int ActivePresetIndex = -1;
    int PlayerIndex = 0;
    std::optional<float> PreInitializedFOV;
    engine::RoutineHandle SoftMoveCameraRoutine;

    engine::Quaternion _pivotRotation;
    std::int64_t CurrentFrame = -1;  ///< of `_TargetPoint`
    engine::Vector3 _TargetPoint;

    bool ManualRotation = false;
    float TimerAfterMouseMove = 0;
    float TargetHorizontalRotation = 0;
    float TargetVerticalRotation = 0;
    float LimitedHorizontalRotation = 0;

    float CarSpeedDelta = 0;  ///< m/s per physics step, smoothed
    float PrevCarSpeed = 0;
    engine::Vector3 LocalCameraPos;  ///< and rotation, of the mount, as the active preset puts it
    engine::Quaternion LocalCameraRotation;
    float _lift = 0;       ///< share of the way from the mount's line up to the pivot's up, where that line is blocked
    float _shortfall = 0;  ///< m that the camera stands nearer the pivot than its preset puts it
    float _pictureShortfall = 0;                   ///< of it, that keeps what stands beside the road out of the picture
    float _turn = 0;                               ///< degrees round the pivot's up that the camera turns, for the same
    float _heldTurn = 0;                           ///< that it turns to
    std::optional<engine::Vector3> _clearFromCar;  ///< m from the car's middle to the clear place that it keeps
    engine::Vector3 _clearAimFromCar;              ///< m from the car's middle to what the camera looks at from there
    float _clearDistance = 0;                      ///< m from the car's middle, as the chase view stood
    float _clearSearchPause = 0;  ///< s of unscaled time until it looks again, after it found none that stays clear
    engine::SpreadSearch _clearSearch;  ///< for a place that stays clear, while the one kept is clear for now
    engine::SpreadSearch _coverSearch;  ///< for the least covered, where none is clear
    engine::DrawnIn _scenery;  ///< drawn round the picture, kept so that gathering it each frame allocates nothing
    engine::Vector3 CurrentShakeCameraPos;
    engine::Vector3 TargetShakeCameraPos;
    /// The shake draws a new offset on the frames on which it reaches the last, as many as the frame rate gives: from
    /// numbers of its own, so that the game's draws, a rival's boost among them, come out alike at every frame rate.
    engine::Random _shakes{1};
};

}  // namespace Rudvane
