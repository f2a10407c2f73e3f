/*
 * Flies the main camera from far ahead on the road down to its mount, which is its parent
 * transform. LateFrameStep adds up time and turns it into a share that falls from 1 to 0, and
 * PlaceCamera turns that share into a pose. At the end the component disables itself.
 */
#include "game/presentation/CameraSweep.h"

#include "engine/render/Camera.h"
#include "engine/road/Road.h"

namespace Game {

using namespace engine;

namespace {

constexpr float LookAhead = 120;   // m along the road
constexpr float TurnShare = 0.6f;  // of the flight, in which the view turns to the mount's

}  // namespace

void CameraSweep::Describe(Type<CameraSweep>& type) {
    type.Field("Road", &CameraSweep::Road);
    type.Field("Duration", &CameraSweep::Duration, engine::ranges::Durations);
    type.Field("Reach", &CameraSweep::Reach, ranges::Sizes);
    type.Field("Height", &CameraSweep::Height, ranges::Sizes);
}
ENGINE_REGISTER(CameraSweep);

void CameraSweep::Started() {
    if (!Road) Road = FindInParents<engine::Road>();
    _camera = Camera::Main();
}

void CameraSweep::LateFrameStep() {
    const Ref<Transform> mount = _camera ? _camera->GetTransform().Parent() : nullptr;
    // Without a mount or a road there is no path to fly, so the camera is left where it is.
    if (!mount || !Road) return SetEnabled(false);

    _elapsed += Time::UnscaledDelta();
    if (_elapsed < Duration) return PlaceCamera(*mount, SmoothStep(1, 0, _elapsed / Duration));
    // Sets the exact rest pose, since the last step of the flight may stop just short of it.
    _camera->GetTransform().SetLocalPose(Vector3::Zero, Quaternion::Identity);
    SetEnabled(false);
}

void CameraSweep::PlaceCamera(const Transform& mount, float share) const {
    // The way shrinks faster than the height, which clears the start gate.
    const float home = Road->DistanceAt(mount.Position());
    // At share 0.5 the default Reach of 170 gives 42.5 m ahead, while the default Height of 46
    // still gives 23 m.
    const float distance = home + Reach * share * share;
    // Only the offset between two road points is used, so at share 0 the eye lands exactly on the
    // mount, even if that stands beside the road's line.
    const Vector3 along = Road->PointAt(distance).Position - Road->PointAt(home).Position;
    const Vector3 eye = mount.Position() + along + Vector3::Up * (Height * share);

    const Quaternion overview = Quaternion::LookRotation(Road->PointAt(distance + LookAhead).Position - eye);
    // The view turns while share falls from 0.6 to 0; at 0.3 it is halfway between the two
    // rotations.
    _camera->GetTransform().SetPose(eye, Slerp(mount.Rotation(), overview, SmoothStep(0, 1, share / TurnShare)));
}

}  // namespace Game
