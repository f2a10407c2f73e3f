#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ClearView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sightline.h"
#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float Foresight = 0.4f;      // s of game time: a moving car's view is kept clear that far ahead, where it can
constexpr float SearchPause = 0.2f;    // s of unscaled time
constexpr float SearchMargin = 1.15f;  // of the field of view, for a place that it takes
constexpr int AheadSteps = 4;          // looks along the way ahead, for a row of pillars that it would pass
constexpr float StillStep = 0.02f;     // m: a car that moves less in a step ahead shows the same picture there
constexpr float MostLean = 0.035f;     // of the camera's right, upwards: some two degrees

}  // namespace

/// Once a run has ended with this camera still in charge, the car may roll or slide on under a bridge's deck or
/// past posts, where the chase view would show them across the strip beside the end panel. The camera then keeps a
/// place of its own round the car, clear of what is drawn, and keeps to it while it stays clear.
void FollowCamera::KeepUncoveredViewClear() {
    const bool covered = MainCamera && MainCamera->Unhidden != Rect{0, 0, 1, 1};
    if (ClearOf == LayerMask{0} || !covered || !Car()) {
        _clearFromCar.reset();
        return;
    }
    const std::optional<Bounds> box = MeshRenderer::WorldBoundsBelow(Car()->GetSceneObject());
    if (!box) return;

    const Transform& eye = MainCamera->GetTransform();
    ViewOfTarget view{&Car()->GetSceneObject(), *box, box->Center};
    view.FieldOfView = MainCamera->AngleShownFor(MainCamera->FieldOfView);
    view.Aspect = MainCamera->Aspect();
    view.Zoom = MainCamera->ZoomShown();
    view.LensShift = MainCamera->LensShift;
    view.Seen = MainCamera->Unhidden;
    view.Framing = MainCamera->Framing;
    view.Layers = ClearOf;

    _clearSearchPause -= Time::UnscaledDelta();
    const Vector3 place = _clearFromCar ? box->Center + *_clearFromCar : eye.Position();
    // The chase view looks past the car's middle, a little ahead of it; a place of its own looks at the middle, or
    // past it where only that keeps what is overhead or beside the car out of the strip.
    ViewOfTarget seen = view;
    if (_clearFromCar) {
        seen.Aim = box->Center + _clearAimFromCar;
    } else {
        _clearDistance = Distance(place, box->Center);
        seen.Aim = place + eye.Forward() * _clearDistance;
    }
    // The car moves on before the next frame's look: a place is kept only while it also stays clear a step ahead,
    // or the deck or the post that it comes to shows across the strip for the frames that it takes to notice.
    const Vector3 shift = Car()->RB() ? Car()->RB()->Velocity() * Foresight : Vector3::Zero;
    const Vector3 step = shift / AheadSteps;
    const bool still = step.Length() < StillStep;
    // A view is tested as a level picture shows it. The chase view leans with the car, and a car that lies across
    // a leaning picture spans more of the strip than the test of a level one finds: it reaches past the strip's edge.
    // A place of its own stands level.
    const bool level = _clearFromCar || std::abs(eye.Right().y) < MostLean;
    const bool clear = level && IsClear(seen, place);
    const bool keeps = clear && (still || IsClear(seen.Shifted(step), place + step));
    // A place that is clear now is left only for one that stays clear ahead; one that is not is left at once, for
    // the best found. Taking the nearest place that is clear only for now would move the camera on every frame that
    // the car runs past a row of pillars or along a bank, and never to a place that it keeps.
    if (keeps) _clearSearch.Restart();
    if (!keeps && (!clear || _clearSearchPause <= 0)) {
        // A place is taken with some room round the picture, which widens as the lens beside the panel settles. The
        // room is only looked through: a lens taken for a wider one would let the vehicle fill more of the strip than
        // it may, and reach past its edge.
        const auto looking = [&](Vector3 aim) {
            ViewOfTarget roomy = view;
            roomy.Aim = aim;
            roomy.Margin = std::min(view.FieldOfView * SearchMargin, static_cast<float>(Camera::FieldsOfView.High)) /
                           view.FieldOfView;
            return roomy;
        };
        // Every place tried, with all that its lines pass, lies round the car: what is drawn there is gathered once
        // for the whole search, not for each place. A search that finds nothing tries some thousand.
        const DrawnIn around(SearchRegion(looking(view.Aim), _clearDistance, shift), ClearOf, view.Target);
        const auto clearNow = [&](Vector3 at, Vector3 aim) { return IsClear(looking(aim), at, around); };
        // Carried along with the car, it must not run into anything on the way, nor lose sight of it half way.
        const auto wayClear = [&](Vector3 at) {
            const float length = shift.Length();
            return length < 1e-3f ||
                   !FirstDrawnAlong({at, shift / length}, length + ViewOfTarget::Room, ClearOf, view.Target);
        };
        // Of a place clear now: whether it stays clear as the car moves on.
        const auto staysClear = [&](Vector3 at, Vector3 aim) {
            if (!wayClear(at)) return false;
            const ViewOfTarget roomy = looking(aim);
            for (int step = 1; step <= AheadSteps; ++step) {
                const Vector3 moved = shift * (float(step) / AheadSteps);
                if (!IsClear(roomy.Shifted(moved), at + moved, around)) return false;
            }
            return true;
        };
        const auto clearAsIs = [&](Vector3 at, Vector3 aim) {
            ViewOfTarget asIs = view;
            asIs.Aim = aim;
            return IsClear(asIs, at, around);
        };
        // A search that finds nothing tries some thousand places, more than a frame has time for. While the place
        // kept is clear, the search for one that stays clear tests so many in a frame and goes on from there in the
        // next. One that is not clear is left at once, for the first place tried that is clear for now with room
        // round the picture, unless one that stays clear comes first, or else for the first that is clear without.
        std::optional<ClearPlace> clearForNow;
        std::optional<ClearPlace> clearWithoutRoom;
        const auto tested = [&](Vector3 at, Vector3 aim) {
            if (clear ? !_clearSearch.Takes() : clearForNow.has_value()) return false;
            if (!clearNow(at, aim)) {
                if (!clear && !clearWithoutRoom && clearAsIs(at, aim)) clearWithoutRoom = ClearPlace{at, aim};
                return false;
            }
            if (staysClear(at, aim)) return true;
            if (!clear) clearForNow = ClearPlace{at, aim};
            return false;
        };
        // Each test first looks at the car's middle from round it, then past it.
        std::optional<ClearPlace> found =
            FindClearPlace(view, place, _clearDistance, place, [&](Vector3 at) { return tested(at, view.Aim); });
        if (!found) found = FindTiltedPlace(view, place, _clearDistance, place, tested);
        const bool unfinished = _clearSearch.Unfinished(found.has_value());
        // Until one that stays clear is found, it is not looked for again at once while the place kept is clear.
        if (!found && !unfinished) _clearSearchPause = SearchPause;
        if (!found) found = clearForNow ? clearForNow : clearWithoutRoom;
        // Where no place round it is clear, it stands where the least is covered, and leaves that only for a place
        // less covered: staying where it stood would leave the deck or the bank that it came to across the picture.
        // Each place is tested many times over, so the search goes on over frames, from wherever it stands then.
        if (!found && !clear) {
            _coverSearch.SetBudget(LeastCoveredBudget(Time::UnscaledDelta()));
            found = FindLeastCoveredPlace(view, place, seen.Aim, _clearDistance, place, around, &_coverSearch);
        } else {
            _coverSearch.Restart();
        }
        if (found) {
            _clearFromCar = found->Position - box->Center;
            _clearAimFromCar = found->Aim - box->Center;
        }
    }
    if (!_clearFromCar) return;

    // The main camera stands at the mount, which the chase view places anew each frame.
    const Vector3 at = box->Center + *_clearFromCar;
    CameraParentTransform->SetPose(at, Quaternion::LookRotation(box->Center + _clearAimFromCar - at));
}

}  // namespace Rudvane
