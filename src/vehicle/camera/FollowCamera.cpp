/*
 * Binds the camera rig to a car, chooses the preset that shapes the view, and carries the mount
 * from one preset's pose to the next. Initialize hooks the car's events, takes a camera and places
 * the pivot; Uninitialize unhooks them and gives the camera its field of view back. Changes of
 * view go through UpdateActiveCamera, which settles the active preset: a fast change jumps to its
 * pose at once, while a soft one leaves the way there to the MoveToPreset routine.
 */
#include "vehicle/camera/FollowCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/storage/KeyValueStore.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Settings.h"
#include "vehicle/core/TrailerController.h"
#include "vehicle/core/helpers/MathExtentions.h"
#include "vehicle/demo/GameController.h"
#include "vehicle/input/CarControllerInput.h"

namespace Rudvane {

using namespace engine;

namespace {

// A main camera already marked for destruction is passed over, and the search by tag then takes in
// inactive objects too. The result is null if neither way finds one.
Ref<Camera> FindMainCamera() {
    if (const Ref<Camera> main = Camera::Main(); main && !main->IsDoomed()) return main;
    for (const Ref<Camera>& camera : FindAllInScene<Camera>(Inactive::Include)) {
        if (camera->GetSceneObject().Tag() == Camera::MainTag) return camera;
    }
    return nullptr;
}

}  // namespace

void FollowCamera::Describe(engine::Type<FollowCamera>& type) {
    type.Extends<InitializePlayer>();
    type.Field("UserControl", &FollowCamera::UserControl);
    type.Field("CameraPresets", &FollowCamera::CameraPresets);
    type.Field("HorizontalRotation", &FollowCamera::HorizontalRotation);
    type.Field("VerticalRotation", &FollowCamera::VerticalRotation);
    type.Field("CameraParentTransform", &FollowCamera::CameraParentTransform);
    type.Field("MainCamera", &FollowCamera::MainCamera);
    type.Field("ChangeCameraSpeed", &FollowCamera::ChangeCameraSpeed, ranges::Factors);
    type.Field("DellayAfterMouseMove", &FollowCamera::DellayAfterMouseMove, ranges::Durations);
    type.Field("ObstacleMask", &FollowCamera::ObstacleMask);
    type.Field("DistanceToObstacle", &FollowCamera::DistanceToObstacle, ranges::Sizes);
    type.Field("ClearOf", &FollowCamera::ClearOf);
    type.Field("CameraRectSize", &FollowCamera::CameraRectSize, ranges::Shares);
    type.Field("CameraRectPosP1", &FollowCamera::CameraRectPosP1, ranges::Shares);
    type.Field("CameraRectPosP2", &FollowCamera::CameraRectPosP2, ranges::Shares);
    type.Operation("SetNextCamera", &FollowCamera::SetNextCamera);
    type.Operation("SoftMoveCamera", engine::Overload<>(&FollowCamera::SoftMoveCamera));
    type.Operation("SoftMoveCamera", engine::Overload<bool>(&FollowCamera::SoftMoveCamera));
    type.Operation("UpdateActiveCamera", &FollowCamera::UpdateActiveCamera);
    type.Operation("DrawGizmos", &FollowCamera::DrawGizmos);
}

// The presets need their Init before UpdateActiveCamera reads their poses. While no car is bound,
// Suits accepts every preset, so only an empty list leads to the fallback view here.
void FollowCamera::Created() {
    for (CameraPreset& preset : CameraPresets) preset.Init();
    ActivePresetIndex = 0;
    UpdateActiveCamera(true);
}

void FollowCamera::Started() {
    InitializePlayer::Started();
    if (UserControl) UserControl->OnChangeViewAction.Add({this, &FollowCamera::SetNextCamera});
}

bool FollowCamera::Initialize(Ref<VehicleController> vehicle) {
    // If the base class refuses the vehicle or there is no car, none of the steps below run, and
    // the caller gets the state that the base class reports.
    if (!InitializePlayer::Initialize(vehicle) || !Car()) return IsInitialized();

    Car()->OnConnectTrailer.Add({this, [this] { SoftMoveCamera(); }});
    Car()->AfterResetVehicleAction.Add({this, &FollowCamera::OnVehicleReset});
    ResetViewAngles();
    // The camera has to be there before a split screen sets its viewport.
    TakeMainCamera();
    ActivePresetIndex = Service<KeyValueStore>().GetInt(SavedPresetKey());
    if (SharesScreen()) TakeSplitScreenViewport();
    UpdateActiveCamera(true);

    // Drops a target point cached earlier in this frame, which may belong to another car or
    // preset. The active preset is settled by now, and TargetPoint depends on it.
    CurrentFrame = -1;
    _pivotRotation = Car()->GetTransform().Rotation();
    GetTransform().SetPose(TargetPoint(), _pivotRotation);
    return true;
}

// The handlers come off while Car() still gives the car, so the base class has its turn last.
// Emptying the stored field of view keeps a second call from writing it again.
void FollowCamera::Uninitialize() {
    if (Car()) {
        Car()->OnConnectTrailer.RemoveAll(this);
        Car()->AfterResetVehicleAction.RemoveAll(this);
    }
    if (MainCamera && PreInitializedFOV) MainCamera->FieldOfView = *PreInitializedFOV;
    PreInitializedFOV.reset();
    SoftMoveCameraRoutine.Stop();
    InitializePlayer::Uninitialize();
}

void FollowCamera::TakeMainCamera() {
    // A camera that shares the screen does not look for an existing one, or both halves could end
    // up with the same camera.
    if (!MainCamera && !SharesScreen()) MainCamera = FindMainCamera();
    if (!MainCamera) {
        MainCamera = Instantiate(B::ResourcesSettings().DRVMainCamera, CameraParentTransform);
        MainCamera->GetSceneObject().SetTag(Camera::MainTag);
    }
    // With a zero local pose the camera stands exactly at the mount, so placing the mount places
    // the view.
    MainCamera->GetTransform().SetParent(CameraParentTransform);
    MainCamera->GetTransform().SetLocalPose(Vector3::Zero, Quaternion::Identity);
    PreInitializedFOV = MainCamera->FieldOfView;
}

void FollowCamera::TakeSplitScreenViewport() {
    // Any car but the first player's counts as the second. With the default sizes the first gets
    // the corners (0, 0.5) to (1, 1), the upper half, and the second (0, 0) to (1, 0.5).
    PlayerIndex = Car() == GameController()->PlayerCar1 ? 0 : 1;
    const Vector2 corner = PlayerIndex == 0 ? CameraRectPosP1 : CameraRectPosP2;
    MainCamera->Viewport = Rect::FromMinMax(corner, corner + CameraRectSize);
}

std::string FollowCamera::SavedPresetKey() const {
    return fmt::format("CameraIndex{}", PlayerIndex);
}

bool FollowCamera::Suits(const CameraPreset& preset) const {
    return !preset.IsFirstPerson || !Car() || Car()->FirstPersonCameraPos;
}

// Fills the stored poses directly, as there are no markers to read. Both are equal because the
// car's extents already set the distance: the hatchback's give 0.75 + 1 = 1.75 m up and 1.9 + 4 =
// 5.9 m back.
CameraPreset FollowCamera::ChaseFromBehind() const {
    constexpr Vector3 HatchbackExtents{0.9f, 0.75f, 1.9f};
    const Vector3 extents = Car() ? Car()->Bounds().Extents : HatchbackExtents;
    CameraPreset preset;
    preset.PresetName = "Chase";
    preset.CheckObstacles = true;
    preset.EnableRotation = true;
    preset.GetMinLocalPosition = preset.GetMaxLocalPosition = {0, extents.y + 1, -extents.z - 4};
    preset.GetMinLocalRotation = preset.GetMaxLocalRotation = Quaternion::FromEuler(8, 0, 0);
    return preset;
}

void FollowCamera::UpdateActiveCamera(bool fastCameraRotation) {
    _activePreset = nullptr;
    if (std::none_of(CameraPresets.begin(), CameraPresets.end(), [this](const auto& each) { return Suits(each); })) {
        // Rather than leave the car to drive out of the picture.
        _fallbackPreset = ChaseFromBehind();
        _activePreset = &_fallbackPreset;
    } else {
        // A saved index may not fit the present list, so one out of range falls back to the first
        // preset.
        if (ActivePresetIndex < 0 || ActivePresetIndex >= std::ssize(CameraPresets)) ActivePresetIndex = 0;
        // The check above makes sure that some preset suits, so stepping on comes to an end. Even
        // a fast change then becomes a glide, since SetNextCamera moves softly.
        if (!Suits(CameraPresets[ActivePresetIndex])) return SetNextCamera();
        // This points into the list: after a change that moves its elements, the preset has to be
        // taken anew before it is used.
        _activePreset = &CameraPresets[ActivePresetIndex];
    }
    if (!fastCameraRotation) return;
    if (_activePreset->EnableRotation) ResetViewAngles();
    LocalCameraPos = _activePreset->GetLocalPosition(TargetSize());
    LocalCameraRotation = _activePreset->GetLocalRotation(TargetSize());
    // Corrections built up for the last view would otherwise carry over into the new pose.
    _lift = _shortfall = _pictureShortfall = _turn = _heldTurn = 0;
    CameraParentTransform->SetLocalPose(LocalCameraPos, LocalCameraRotation);
}

void FollowCamera::ResetViewAngles() {
    TargetHorizontalRotation = TargetVerticalRotation = 0;
    HorizontalRotation->SetLocalRotation(Quaternion::Identity);
    VerticalRotation->SetLocalRotation(Quaternion::Identity);
}

bool FollowCamera::HasOtherViews() const {
    return std::ranges::count_if(CameraPresets, [this](const CameraPreset& preset) { return Suits(preset); }) > 1;
}

void FollowCamera::SetNextCamera() {
    LimitedHorizontalRotation = 0;
    HorizontalRotation->SetLocalPosition(Vector3::Zero);
    if (!CameraPresets.empty()) {
        ActivePresetIndex =
            MathExtentions::Repeat(ActivePresetIndex + 1, 0, static_cast<int>(CameraPresets.size()) - 1);
        // Presets that do not suit are saved too as they are stepped over, but the one that is
        // settled on is written last.
        Service<KeyValueStore>().SetInt(SavedPresetKey(), ActivePresetIndex);
    }
    SoftMoveCamera(true);  // also lets go of a preset that has been taken out of the list
}

void FollowCamera::SoftMoveCamera(bool needCheckObstacles) {
    UpdateActiveCamera(false);
    // UpdateActiveCamera may have stepped on to another preset and started a glide of its own;
    // stopping it here leaves just one routine moving the mount.
    SoftMoveCameraRoutine.Stop();
    if (_activePreset) SoftMoveCameraRoutine = StartRoutine(MoveToPreset(needCheckObstacles));
}

// The target is fixed at the start, so a change of size needs a new call, as when a trailer is
// coupled. The glide begins at the mount's actual pose, which avoids a jump if an earlier one was
// cut short.
Routine FollowCamera::MoveToPreset(bool needCheckObstacles) {
    const Vector3 targetPosition = _activePreset->GetLocalPosition(TargetSize());
    const Quaternion targetRotation = _activePreset->GetLocalRotation(TargetSize());
    Vector3 position = CameraParentTransform->LocalPosition();
    Quaternion rotation = CameraParentTransform->LocalRotation();

    // Each step covers a share of what remains, a tenth at speed 5 and 0.02 s, so the end is
    // judged by closeness; the rotation counts as reached within about 0.16 degrees.
    while (_activePreset && !(Approximately(position, targetPosition) && Dot(rotation, targetRotation) > 0.999999f)) {
        position = Lerp(position, targetPosition, ChangeCameraSpeed * Time::Delta());
        rotation = Lerp(rotation, targetRotation, ChangeCameraSpeed * Time::Delta());
        LocalCameraPos = position;
        LocalCameraRotation = rotation;
        PlaceMount(needCheckObstacles);
        co_await EndOfFrame();
    }
}

// A coupled trailer adds its size, so a 4 m car with a 12 m trailer is framed as 16 m.
float FollowCamera::TargetSize() const {
    if (!Car()) return 0;
    return Car()->Size() + (Car()->ConnectedTrailer() ? Car()->ConnectedTrailer()->Size() : 0);
}

Vector3 FollowCamera::TargetPoint() {
    if (!Car() || !Car()->RB()) return GetTransform().Position();
    // The exchange stores this frame's number and compares the one before it, so the point is
    // worked out once per frame and later callers in that frame share it.
    if (std::exchange(CurrentFrame, Time::FrameCount()) != Time::FrameCount()) {
        const bool fromTheEye = _activePreset && _activePreset->IsFirstPerson && Car()->FirstPersonCameraPos;
        _TargetPoint = fromTheEye ? Car()->FirstPersonCameraPos->Position()
                                  : Car()->GetTransform().TransformPoint(Car()->Bounds().Center);
    }
    return _TargetPoint;
}

void FollowCamera::OnVehicleReset() {
    GetTransform().SetPose(TargetPoint(), _pivotRotation);
    // A view turned by hand is left alone until its timer has run out.
    if (_activePreset && _activePreset->EnableRotation && TimerAfterMouseMove <= 0) UpdateActiveCamera(true);
}

// Not const, since TargetPoint may refresh its cached point.
void FollowCamera::DrawGizmos() {
    DebugDraw::Sphere(TargetPoint(), 1, Color::Red);
}

}  // namespace Rudvane
