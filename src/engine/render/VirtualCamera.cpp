#include "engine/render/VirtualCamera.h"

#include "engine/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Sightline.h"

namespace engine {
namespace {

constexpr float Clearance = 0.45f;   // m between the lens and what it stops short of
constexpr float Foresight = 0.4f;    // s of game time: a moving target's view is kept clear that far ahead
constexpr float Moving = 0.5f;       // m/s
constexpr float EaseRate = 8;        // per second of unscaled time, towards a clear place
constexpr float SearchPause = 0.2f;  // s of unscaled time
constexpr float Arrived = 1e-3f;     // m from a clear place, where the easing ends
// Of the distance: where no place nearer is clear, a search goes on this far out, and then again as far.
constexpr float FartherOut = 1.4f;
constexpr float FarthestOut = FartherOut * FartherOut;

/// The view from its place, looking at `aim`.
ViewOfTarget Looking(const ViewOfTarget& view, Vector3 aim) {
    ViewOfTarget aimed = view;
    aimed.Aim = aim;
    return aimed;
}

/// The place nearest `eye` that looks at the aim of `view` and that `isClear` accepts, or else, where none does, one
/// that looks past the aim, above or below it: low in a hollow or under a road's edge, only a place that looks down
/// at the target keeps the bank or the deck out of the picture. Where none round it is clear, the search goes on
/// further out, above the sides of a hollow that hide the target from nearer. `isClear` is asked about a view and its
/// place.
std::optional<ClearPlace> FindPlace(const ViewOfTarget& view, Vector3 eye, float distance, Vector3 from,
                                    const std::function<bool(const ViewOfTarget&, Vector3)>& isClear) {
    for (const float share : {1.0f, FartherOut, FarthestOut}) {
        const float out = distance * share;
        if (auto place = FindClearPlace(view, eye, out, from, [&](Vector3 at) { return isClear(view, at); }))
            return place;
        if (auto place = FindTiltedPlace(view, eye, out, from,
                                         [&](Vector3 at, Vector3 aim) { return isClear(Looking(view, aim), at); }))
            return place;
    }
    return std::nullopt;
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("Priority", &VirtualCamera::Priority);
    type.Field("FieldOfView", &VirtualCamera::FieldOfView, Camera::FieldsOfView);
    type.Field("Target", &VirtualCamera::Target);
    type.Field("TargetTag", &VirtualCamera::TargetTag);
    type.Field("AimOffset", &VirtualCamera::AimOffset, ranges::Offsets);
    type.Field("Offset", &VirtualCamera::Offset, ranges::Offsets);
    type.Field("Follows", &VirtualCamera::Follows);
    type.Field("StartsAtCamera", &VirtualCamera::StartsAtCamera);
    // 0 leaves the distance alone; below a hundredth the way back would run for kilometres.
    type.Field("TargetShare", &VirtualCamera::TargetShare, {0.01, 1, false, true});
    type.Field("Obstacles", &VirtualCamera::Obstacles);
    type.Field("ClearOf", &VirtualCamera::ClearOf);
}
ENGINE_REGISTER(VirtualCamera);

Ref<VirtualCamera> VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    for (const auto& [id, camera] : Roster<VirtualCamera>::Members()) {
        if (!foremost || camera->Priority >= foremost->Priority) foremost = camera;
    }
    return foremost;
}

void VirtualCamera::BeginShot(Vector3 cameraPosition) {
    if (!TargetTag.empty()) {
        if (const Ref<SceneObject> tagged = SceneObject::FindByTag(TargetTag)) Target = &tagged->GetTransform();
    }
    if (StartsAtCamera) GetTransform().SetPosition(cameraPosition);
    if (!Target) return;

    const Quaternion heading = Quaternion::LookRotation(Target->Forward().WithY(0));
    if (Offset) GetTransform().SetPosition(Target->Position() + heading * *Offset);
    if (TargetShare > 0) GetTransform().SetPosition(Framed(GetTransform().Position()));
    _lastTargetPosition = Target->Position();
    _targetVelocity = Vector3::Zero;
    _searchPause = 0;
    _coveredSearchPause = 0;
    _search.Restart();
    _aim = AimOffset;
    if (const std::optional<ViewOfTarget> view = ViewNow(); view && !IsClear(*view, GetTransform().Position())) {
        // The director eases over from wherever the camera was, so this needs no clear way there.
        const Vector3 eye = GetTransform().Position();
        const float distance = Distance(eye, view->Aim);
        const DrawnIn around(SearchRegion(*view, distance * FarthestOut, Vector3::Zero), view->Layers, view->Target);
        const auto isClear = [&](const ViewOfTarget& seen, Vector3 place) { return IsClear(seen, place, around); };
        std::optional<ClearPlace> place = FindPlace(*view, eye, distance, eye, isClear);
        if (!place) place = FindLeastCoveredPlace(*view, eye, view->Aim, distance, eye, around);
        if (place) {
            GetTransform().SetPosition(place->Position);
            _aim = place->Aim - Target->Position();
        }
    }
    _aimGoal = _aim;
    _fromTarget = GetTransform().Position() - Target->Position();
    _goal = _fromTarget;
    _distance = Distance(GetTransform().Position(), Target->Position() + AimOffset);
}

Vector3 VirtualCamera::Framed(Vector3 position) const {
    const std::optional<Bounds> bounds = MeshRenderer::WorldBoundsBelow(Target->GetSceneObject());
    const Vector3 aim = Target->Position() + AimOffset;
    const Vector3 away = (position - aim).Normalized();
    if (!bounds || away == Vector3::Zero) return position;

    // The ball around the box stands for the box, whichever way it is seen.
    const float wanted = bounds->Extents.Length() / (TargetShare * std::tan(FieldOfView * Deg2Rad / 2));
    const float begun = Distance(aim, position);
    if (wanted <= begun) return aim + away * wanted;
    // Where it began was clear of the scenery, which the way back from there may not be.
    const auto hit = Physics::Sweep(QueryShape::Sphere(position, Clearance), away, wanted - begun,
                                    {Obstacles, QueryTriggers::Ignore});
    float back = hit ? hit->Distance : wanted - begun;
    if (ClearOf != LayerMask{0}) {
        if (const auto drawn = FirstDrawnAlong({position, away}, back + Clearance, ClearOf, &Target->GetSceneObject()))
            back = std::max(drawn->Distance - Clearance, 0.0f);
    }
    return position + away * back;
}

std::optional<ViewOfTarget> VirtualCamera::ViewNow() const {
    if (ClearOf == LayerMask{0} || !Target) return std::nullopt;
    const std::optional<Bounds> box = MeshRenderer::WorldBoundsBelow(Target->GetSceneObject());
    if (!box) return std::nullopt;
    ViewOfTarget view{&Target->GetSceneObject(), *box, Target->Position() + AimOffset, FieldOfView};
    view.Layers = ClearOf;
    // The picture may be slid, and wider than the field of view, where the main camera's lens takes in more.
    if (const Ref<Camera> shown = Camera::Main()) {
        view.FieldOfView = shown->AngleShownFor(FieldOfView);
        view.Aspect = shown->Aspect();
        view.Zoom = shown->ZoomShown();
        view.LensShift = shown->LensShift;
        view.Seen = shown->Unhidden;
        view.Framing = shown->Framing;
    }
    return view;
}

bool VirtualCamera::IsClearAhead(const ViewOfTarget& view, Vector3 eye, const DrawnIn* around) const {
    if (_targetVelocity.Length() < Moving) return true;
    const Vector3 shift = _targetVelocity * Foresight;
    return around ? IsClear(view.Shifted(shift), eye + shift, *around) : IsClear(view.Shifted(shift), eye + shift);
}

void VirtualCamera::KeepClear() {
    const Vector3 position = Target->Position();
    if (Time::Delta() > 0) _targetVelocity = (position - _lastTargetPosition) / Time::Delta();
    _lastTargetPosition = position;
    const std::optional<ViewOfTarget> view = ViewNow();
    if (!view) return;

    // A search that finds nothing is not repeated at once.
    _searchPause -= Time::UnscaledDelta();
    _coveredSearchPause -= Time::UnscaledDelta();
    // Each test of a view goes over what is drawn round it, so the view now is not tested twice.
    const ViewOfTarget goalView = Looking(*view, position + _aimGoal);
    const bool clearNow = IsClear(goalView, position + _goal);
    bool goalClear = clearNow;
    // Where it stands is covered, the search waits only after one of its own that found no clear place, never after
    // one spread over frames that found none that stays clear: the target may have come behind something since.
    float& pause = clearNow ? _searchPause : _coveredSearchPause;
    // Every place tried, with all that its lines pass, lies round the target: what is drawn there is gathered once for
    // the searches, not for each place.
    const Vector3 reach = _targetVelocity.Length() < Moving ? Vector3::Zero : _targetVelocity * Foresight;
    std::optional<DrawnIn> around;
    const auto gathered = [&]() -> const DrawnIn& {
        if (!around) around.emplace(SearchRegion(*view, _distance * FarthestOut, reach), view->Layers, view->Target);
        return *around;
    };
    const Vector3 from = position + _fromTarget;
    const auto take = [&](const ClearPlace& place) {
        goalClear = true;
        _goal = place.Position - position;
        _aimGoal = place.Aim - position;
        if (place.Cut) {
            _fromTarget = _goal;
            _aim = _aimGoal;
        }
    };
    if (clearNow && IsClearAhead(goalView, position + _goal)) {
        // Where it stands is clear for now and for the moment ahead.
        _search.Restart();
    } else if (pause <= 0) {
        // A search that finds nothing tries some thousand places, more than a frame has time for. While where it
        // stands is clear for now, the search for a place that stays clear tests so many in a frame and goes on from
        // there in the next. One that is not clear is left at once, for the first place that the search comes to
        // that is clear for now, unless one that stays clear comes first; from there it goes on looking for one.
        std::optional<ClearPlace> clearForNow;
        std::optional<ClearPlace> place =
            FindPlace(*view, position + _goal, _distance, from, [&](const ViewOfTarget& seen, Vector3 eye) {
                if (clearForNow || (clearNow && !_search.Takes()) || !IsClear(seen, eye, gathered())) return false;
                if (IsClearAhead(seen, eye, &gathered())) return true;
                if (!clearNow) {
                    const Vector3 way = eye - from;
                    const bool cut = way.Length() > 1e-4f && FirstDrawnAlong({from, way.Normalized()}, way.Length(),
                                                                             view->Layers, view->Target);
                    clearForNow = ClearPlace{eye, seen.Aim, cut};
                }
                return false;
            });
        if (!place) place = clearForNow;
        // Until one is found, none is looked for again at once.
        if (!_search.Unfinished(place.has_value()) && !place) pause = SearchPause;
        if (place) take(*place);
    }
    // Where no place round it is clear, it makes for the one least covered, and leaves that only for a place less
    // covered: staying where it stood would leave the bank or the deck that it came to across the picture. Each place
    // is tested many times over, so the search goes on over frames, from wherever it stands then.
    if (!goalClear) {
        _coverSearch.SetBudget(LeastCoveredBudget(Time::UnscaledDelta()));
        if (const std::optional<ClearPlace> least = FindLeastCoveredPlace(*view, position + _goal, position + _aimGoal,
                                                                          _distance, from, gathered(), &_coverSearch))
            take(*least);
    } else {
        _coverSearch.Restart();
    }
    // It eases over to a clear place while what it shows stays clear, and cuts there once it would not. It swings
    // round the point that it aims at rather than straight across: a place on the far side would take it through
    // the target, which would fill the picture and pass behind the lens. What it looks at eases over with it.
    const float eased = 1 - std::exp(-EaseRate * Time::UnscaledDelta());
    _fromTarget = AimOffset + Slerp(_fromTarget - AimOffset, _goal - AimOffset, eased);
    _aim = Lerp(_aim, _aimGoal, eased);
    if (Distance(_fromTarget, _goal) < Arrived) _fromTarget = _goal;
    if (_fromTarget != _goal && goalClear && !IsClear(Looking(*view, position + _aim), position + _fromTarget))
        _fromTarget = _goal;
    if (_fromTarget == _goal) _aim = _aimGoal;
}

Shot VirtualCamera::NextShot() {
    Transform& transform = GetTransform();
    if (Target) {
        if (Follows) {
            KeepClear();
            transform.SetPosition(Target->Position() + _fromTarget);
        }
        transform.LookAt(Target->Position() + (Follows ? _aim : AimOffset));
    }
    return {transform.Position(), transform.Rotation(), FieldOfView};
}

void VirtualCamera::Enabled() {
    Roster<VirtualCamera>::Join(*this);
}

void VirtualCamera::Disabled() {
    Roster<VirtualCamera>::Leave(*this);
}

}  // namespace engine
