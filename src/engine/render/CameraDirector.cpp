/*
 * Each late step compares the foremost virtual camera with the live one and hands a change to
 * CutTo, which stores the camera's present pose and field of view as a fixed start. The step then
 * mixes that start with a shot fetched anew each frame.
 */
#include "engine/render/CameraDirector.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraDirector::Describe(Type<CameraDirector>& type) {
    constexpr int afterTargetsHaveMoved = 900;
    type.ExecutionOrder(afterTargetsHaveMoved);
    type.Field("BlendTime", &CameraDirector::BlendTime, engine::ranges::Durations);
}
ENGINE_REGISTER(CameraDirector);

void CameraDirector::LateFrameStep() {
    const Ref<Camera> own = Find<Camera>();
    const Ref<Camera> camera = own ? own : Camera::Main();
    if (!camera) return;
    // Losing the last virtual camera counts as a change too: CutTo then gets null and clears the
    // live one.
    if (const Ref<VirtualCamera> foremost = VirtualCamera::Foremost(); foremost != _live) CutTo(foremost, *camera);
    if (!_live) return;

    _elapsed += Time::UnscaledDelta();
    // With BlendTime 1.5, 0.75 s gives 0.5, half way; zero skips the division and takes the shot
    // at once.
    const float blend = BlendTime > 0 ? SmoothStep(0, 1, _elapsed / BlendTime) : 1;
    const Shot shot = _live->NextShot();
    camera->GetTransform().SetPose(Lerp(_from.Position, shot.Position, blend),
                                   Slerp(_from.Rotation, shot.Rotation, blend));
    camera->FieldOfView = Lerp(_from.FieldOfView, shot.FieldOfView, blend);
}

void CameraDirector::CutTo(Ref<VirtualCamera> next, const Camera& camera) {
    _live = next;
    _from = {camera.GetTransform().Position(), camera.GetTransform().Rotation(), camera.FieldOfView};
    // Emptied before the early return, so a shot that follows a spell without one eases in,
    // whatever it looks at.
    const Ref<Transform> seen = std::exchange(_target, nullptr);
    _elapsed = 0;
    if (!_live) return;
    _live->BeginShot(_from.Position);
    _target = _live->Target;
    // Half way from a shot of one thing to a shot of another, the picture shows neither: it cuts instead.
    if (seen && _target != seen) _elapsed = BlendTime;
}

}  // namespace engine
