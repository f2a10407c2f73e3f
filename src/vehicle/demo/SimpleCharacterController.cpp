/*
 * Moves a walking player by input, and hands them over to a car and back. Entering switches this
 * object off, passes the car to the player rig and moves the one camera to the mount in the car.
 * The rig's exit callback places the player beside the car and reverses this. Started mounts the
 * camera that FrameStep then turns.
 */
#include "vehicle/demo/SimpleCharacterController.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/core/Settings.h"
#include "vehicle/demo/CharacterInput.h"
#include "vehicle/sound/SoundHelper.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float Reach = 2;          // m
constexpr float MaxViewPitch = 45;  // degrees

// The scan also finds a tagged camera that is inactive, so a new one is made only when neither
// search turns one up.
Ref<Camera> FindOrMakeMainCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    for (const Ref<Camera>& camera : FindAllInScene<Camera>(Inactive::Include)) {
        if (camera->GetSceneObject().Tag() == Camera::MainTag) return camera;
    }
    const Ref<Camera> made = Instantiate(B::ResourcesSettings().DRVMainCamera);
    made->GetSceneObject().SetTag(Camera::MainTag);
    return made;
}

}  // namespace

void SimpleCharacterController::Describe(Type<SimpleCharacterController>& type) {
    type.Field("Camera", &SimpleCharacterController::Camera);
    type.Field("CameraParent", &SimpleCharacterController::CameraParent);
    type.Field("CameraParentInCar", &SimpleCharacterController::CameraParentInCar);
    type.Field("Input", &SimpleCharacterController::Input).Needed();
    type.Field("MaxSpeed", &SimpleCharacterController::MaxSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("PlayerControllerForCar", &SimpleCharacterController::PlayerControllerForCar);
    type.Operation("TryEnterCar", &SimpleCharacterController::TryEnterCar);
}
ENGINE_REGISTER(SimpleCharacterController);

void SimpleCharacterController::Created() {
    _body = Find<CharacterBody>();
}

void SimpleCharacterController::Enabled() {
    if (Input) Input->GetSceneObject().SetActive(true);
}

void SimpleCharacterController::Started() {
    if (Input) {
        Input->OnEntrerInCar.Add({this, &SimpleCharacterController::TryEnterCar});
    } else {
        Log::Error("Input for CharacterController is null");
    }
    MountCamera(CameraParent);
    SoundHelper::TryAddAudioListiner(GetSceneObject());
}

void SimpleCharacterController::FrameStep() {
    if (!Input) return;
    Transform& own = GetTransform();
    _body->Walk((own.Forward() * Input->MoveInput().y + own.Right() * Input->MoveInput().x) * MaxSpeed);
    own.Rotate({0, Input->ViewInput().x, 0});
    // Positive view input lowers the angle, which looks up. Only the camera pitches while the body
    // yaws, so walking stays level. At 40 degrees, an input of -10 gives 50, which is held at 45.
    CameraVerticlaAngle = Clamp(CameraVerticlaAngle - Input->ViewInput().y, -MaxViewPitch, MaxViewPitch);
    Camera->GetTransform().SetLocalRotation(Quaternion::AngleAxis(CameraVerticlaAngle, Vector3::Right));
}

// Also runs when the player gets into a car, since that deactivates this object: the walking input
// goes off, and the view starts level on return.
void SimpleCharacterController::Disabled() {
    if (Input) Input->GetSceneObject().SetActive(false);
    CameraVerticlaAngle = 0;
    StopRoutines();
}

Ref<CarController> SimpleCharacterController::CarInReach() const {
    if (!Camera) return nullptr;
    const Transform& eye = Camera->GetTransform();
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), Reach);
    // The collider may sit on a child of the car, so the search goes up through its parents; a hit
    // on anything else gives null.
    return hit ? hit->Collider->FindInParents<CarController>() : nullptr;
}

void SimpleCharacterController::TryEnterCar() {
    FindRig();
    const Ref<CarController> car = CarInReach();
    if (!car) return;

    GetSceneObject().SetActive(false);
    PlayerControllerForCar->EnterInCar(car);
    PlayerControllerForCar->OnExitAction.Add({this, &SimpleCharacterController::OnExitFromCar});
    MountCamera(CameraParentInCar);
}

void SimpleCharacterController::OnExitFromCar(Ref<CarController> car) {
    // Each entry adds this callback again; without the removal, the exit from a second ride would
    // call it twice.
    PlayerControllerForCar->OnExitAction.RemoveAll(this);

    const Transform& seat = car->GetTransform();
    // In the car's own space x grows to the right, so a steering wheel below 0 is on the left.
    // Without one, the player gets out on the right.
    const bool drivesOnLeft = car->SteerWheel && seat.InverseTransformPoint(car->SteerWheel->Position()).x < 0;
    // With a body radius of 0.5 and an extent of 1, the player stands 1.5 m to the side of the
    // car's origin.
    const float clearance = _body->Radius() + car->Bounds().Extents.x;
    const Vector3 beside = seat.Position() + seat.Right() * (drivesOnLeft ? -clearance : clearance);
    // The player's origin is at the centre, so a body 1.8 m high is raised by 0.9 to put its feet
    // level with the car's origin. Dropping the vertical part of the car's facing keeps the player
    // upright after a stop on a slope.
    GetTransform().SetPose(beside + Vector3::Up * (_body->Height() / 2),
                           Quaternion::LookRotation(seat.Forward().WithY(0)));

    GetSceneObject().SetActive(true);
    MountCamera(CameraParent);
}

void SimpleCharacterController::FindRig() {
    if (!PlayerControllerForCar) PlayerControllerForCar = PlayerController::GetOrCreatePlayerController();
    if (CameraParentInCar) return;
    CameraParentInCar = PlayerControllerForCar->FindInChildren<FollowCamera>(Inactive::Include)->CameraParentTransform;
}

void SimpleCharacterController::MountCamera(Ref<Transform> mount) {
    if (!Camera) Camera = FindOrMakeMainCamera();
    Camera->GetTransform().SetParent(mount);
    Camera->GetTransform().SetLocalPose({}, {});
}

}  // namespace Rudvane
