/*
 * Turns the car's pose and speed and the player's input into the pose and field of view of a
 * camera that follows the car. UpdateCamera first chooses the wanted angles, then turns the pivots
 * towards them and places the mount on the result. UpdateSpeed runs apart from it and leaves a
 * smoothed change of speed in CarSpeedDelta, which PlaceMount reads. Both return at once without a
 * car or an active preset; the steps they call dereference the two unchecked.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/input/CarControllerInput.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float FullEffectSpeed = 100;  // m/s at which the lead and the widening of the view are complete
constexpr float WalkingSpeed = 1;       // m/s

float SpeedFactor(const CarController& car) {
    return Clamp01(car.CurrentSpeed() / FullEffectSpeed);
}

bool MovesOverGround(const CarController& car) {
    return car.RB()->Velocity().WithY(0).LengthSquared() > 0.1f;
}

/// The horizon stays level on ordinary slopes, and tips over only on walls and in loops.
Vector3 ViewUp(const CarController& car) {
    Vector3 normalSum;
    float grounded = 0;
    for (const Ref<Wheel>& wheel : car.Wheels) {
        if (!wheel->IsGrounded()) continue;
        normalSum += wheel->GetHit().Normal;
        ++grounded;
    }
    if (grounded == 0) return Vector3::Up;
    const Vector3 normal = normalSum / grounded;
    // A mean normal 60 degrees from upright gives a share of 0.5, so the view leans halfway
    // towards it.
    return Lerp(Vector3::Up, normal, InverseLerp(30, 90, Angle(Vector3::Up, normal)));
}

}  // namespace

void FollowCamera::UpdateSpeed() {
    if (!Car() || !_activePreset) return;
    // The exchange stores the new speed as it yields the old: from 20 to 20.5 m/s the change is
    // 0.5. The easing below takes its share per call, unscaled by time, so the call rate sets how
    // fast it settles.
    const float change = Car()->CurrentSpeed() - std::exchange(PrevCarSpeed, Car()->CurrentSpeed());
    CarSpeedDelta = Lerp(CarSpeedDelta, change, _activePreset->GForceLerp);
}

void FollowCamera::UpdateCamera() {
    if (!Car() || !_activePreset) return;
    ChooseViewAngles();

    _pivotRotation = Lerp(_pivotRotation, WantedPivotRotation(), _activePreset->SetRotationSpeed * Time::Delta());
    // A negative multiplier gives no lead; a multiplier of 2 at 50 m/s puts the pivot 1 m ahead.
    const float lead = std::max(_activePreset->VelocityMultiplier, 0.0f) * SpeedFactor(*Car());
    GetTransform().SetPose(TargetPoint() + Car()->GetTransform().Forward() * lead, _pivotRotation);
    TurnViewPivots();

    // Set before the mount is placed, because PictureFrom measures the picture by it. Shake comes
    // after, so PlaceMount adds the offset left by the previous call.
    UpdateFieldOfView();
    if (SoftMoveCameraRoutine.IsDone()) PlaceMount(true);
    Shake();
    KeepUncoveredViewClear();
}

void FollowCamera::ChooseViewAngles() {
    if (!_activePreset->EnableRotation) {
        TargetHorizontalRotation = TargetVerticalRotation = 0;
        return;
    }

    if (UserControl) ManualRotation = UserControl->ManualCameraRotation();
    if (ManualRotation) {
        const Vector2 delta = UserControl ? UserControl->ViewDelta() : Vector2::Zero;
        // Once the delay has run out, the targets hold the automatic view, so a manual look starts
        // from straight ahead.
        if (TimerAfterMouseMove <= 0) TargetHorizontalRotation = TargetVerticalRotation = 0;
        TargetHorizontalRotation += delta.x;
        TargetVerticalRotation =
            Clamp(TargetVerticalRotation - delta.y, _activePreset->MinVerticalAngle, _activePreset->MaxVerticalAngle);
        TimerAfterMouseMove = DellayAfterMouseMove;
    } else if (TimerAfterMouseMove > 0) {
        // Counts down only above walking speed, so a view chosen at a standstill stays.
        if (Car()->CurrentSpeed() > WalkingSpeed) TimerAfterMouseMove -= Time::Delta();
    } else {
        TargetHorizontalRotation = AutomaticYaw();
        TargetVerticalRotation = 0;
    }
}

float FollowCamera::AutomaticYaw() const {
    const CarController& car = *Car();
    if (!MovesOverGround(car) || !car.VehicleIsGrounded()) return 0;
    if (car.CurrentGear() < 0) {
        // The driver looks back over the inner shoulder.
        const bool sitsRight = _activePreset->IsFirstPerson && car.FirstPersonCameraPos->LocalPosition().x > 0;
        // Both are the same heading, but TurnViewPivots clamps the number in first person, so its
        // sign picks the side: with a limit of 120, -180 becomes -120.
        return sitsRight ? -180.0f : 180.0f;
    }
    if (car.CurrentSpeed() <= WalkingSpeed) return TargetHorizontalRotation;
    const float slide = car.VelocityAngle();
    // With a multiplier of 0.5, a slide of 135 degrees gives 101.25, halfway between 67.5 and 135;
    // at 180 the slide counts in full.
    return Lerp(slide * _activePreset->AdditionalRotationMultiplier, slide, InverseLerp(90, 180, std::abs(slide)));
}

Quaternion FollowCamera::WantedPivotRotation() const {
    const CarController& car = *Car();
    if (!_activePreset->EnableRotation) return Quaternion::Identity;
    if (_activePreset->IsFirstPerson) return car.FirstPersonCameraPos->Rotation();

    const Vector3 forward = car.GetTransform().Forward();
    if (_activePreset->OnlyYRotation) return Quaternion::LookRotation(forward.WithY(0));
    // Without motion over the ground, as in a straight drop, the view keeps to the car's forward
    // instead of pointing down.
    const bool flying = !car.VehicleIsGrounded() && car.CurrentSpeed() > WalkingSpeed && MovesOverGround(car);
    return flying ? Quaternion::LookRotation(car.RB()->Velocity()) : Quaternion::LookRotation(forward, ViewUp(car));
}

void FollowCamera::TurnViewPivots() {
    // In unscaled time, so that the player can look around in slow motion.
    const float share = _activePreset->SetRotationSpeed * Time::UnscaledDelta();
    const auto turn = [share](Transform& pivot, float degrees, Vector3 axis) {
        pivot.SetLocalRotation(Lerp(pivot.LocalRotation(), Quaternion::AngleAxis(degrees, axis), share));
    };

    if (_activePreset->IsFirstPerson) {
        const float limit = _activePreset->LookingBackLimitAngle;
        // Easing the angle itself brings the view round through the front: from -120 to 120 it
        // passes 0.
        LimitedHorizontalRotation =
            Lerp(LimitedHorizontalRotation, Clamp(TargetHorizontalRotation, -limit, limit), share);
        const float lean = limit == 0 ? 0 : LimitedHorizontalRotation / limit * _activePreset->LookingBackXOffset;
        HorizontalRotation->SetLocalPose({lean, 0, 0}, Quaternion::AngleAxis(LimitedHorizontalRotation, Vector3::Up));
    } else {
        turn(*HorizontalRotation, TargetHorizontalRotation, Vector3::Up);
    }
    turn(*VerticalRotation, TargetVerticalRotation, Vector3::Right);
}

void FollowCamera::UpdateFieldOfView() {
    if (!MainCamera) return;
    const CameraPreset& preset = *_activePreset;
    const float boost = Car()->InBoost() ? Car()->CurrentAcceleration() : 0;
    float wanted = Lerp(preset.StandardFOV, preset.BoostFOV, boost) + SpeedFactor(*Car()) * preset.SpeedFOVOffset;
    if (SharesScreen()) wanted *= preset.SplitScreenFOVMultiplayer;
    // The cap comes after the speed and split-screen terms, so it bounds their result; zero or
    // less turns it off.
    if (preset.MaxVerticalFOV > 0) wanted = std::min(wanted, MainCamera->FieldOfViewFor(preset.MaxVerticalFOV));
    MainCamera->FieldOfView = Lerp(MainCamera->FieldOfView, wanted, preset.ChangeFovSpeed * Time::Delta());
}

void FollowCamera::Shake() {
    const CameraPreset& preset = *_activePreset;
    if (!preset.EnableShake) {
        CurrentShakeCameraPos = Vector3::Zero;
        return;
    }

    float strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, Car()->CurrentSpeed());
    if (Car()->CurrentSpeed() < preset.MinSpeedForStartShake) {
        TargetShakeCameraPos = Vector3::Zero;
        // Full strength carries the offset back to the centre, where a share taken from so low a
        // speed could leave it stranded.
        strength = 1;
    } else if (Approximately(CurrentShakeCameraPos, TargetShakeCameraPos)) {
        const auto draw = [this, strength](float radius) { return strength * _shakes.Range(-radius, radius); };
        // Drawn only once the last target is reached. At strength 0.5, a radius of 0.1 gives
        // offsets within 0.05 either way.
        TargetShakeCameraPos = {draw(preset.ShakeCameraRadius.x), draw(preset.ShakeCameraRadius.y), 0};
    }
    CurrentShakeCameraPos =
        MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos, strength * preset.ShakeSpeed * Time::Delta());
}

}  // namespace Rudvane
