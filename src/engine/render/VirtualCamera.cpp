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
    _aheadPause = 0;
    _nowPause = 0;
    if (const std::optional<ViewOfTarget> view = ViewNow(); view && !IsClear(*view, GetTransform().Position())) {
        // The director eases over from wherever the camera was, so this needs no clear way there.
        const Vector3 eye = GetTransform().Position();
        const auto isClear = [&](Vector3 place) { return IsClear(*view, place); };
        if (const auto place = FindClearPlace(*view, eye, Distance(eye, view->Aim), eye, isClear))
            GetTransform().SetPosition(place->Position);
    }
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

bool VirtualCamera::IsClearFrom(const ViewOfTarget& view, Vector3 eye) const {
    return IsClear(view, eye) && IsClearAhead(view, eye);
}

bool VirtualCamera::IsClearAhead(const ViewOfTarget& view, Vector3 eye) const {
    if (_targetVelocity.Length() < Moving) return true;
    const Vector3 shift = _targetVelocity * Foresight;
    return IsClear(view.Shifted(shift), eye + shift);
}

void VirtualCamera::KeepClear() {
    const Vector3 position = Target->Position();
    if (Time::Delta() > 0) _targetVelocity = (position - _lastTargetPosition) / Time::Delta();
    _lastTargetPosition = position;
    const std::optional<ViewOfTarget> view = ViewNow();
    if (!view) return;

    // Searches that find nothing are not repeated at once: each tries some hundred places.
    _aheadPause -= Time::UnscaledDelta();
    _nowPause -= Time::UnscaledDelta();
    // Each test of a view goes over what is drawn round it, so the view now is not tested twice.
    const bool clearNow = IsClear(*view, position + _goal);
    bool goalClear = clearNow;
    if (clearNow && IsClearAhead(*view, position + _goal)) {
        // Where it stands is clear for now and for the moment ahead.
    } else {
        const auto find = [&](float& pause, const std::function<bool(Vector3)>& isClear) {
            std::optional<ClearPlace> place;
            if (pause <= 0) place = FindClearPlace(*view, position + _goal, _distance, position + _fromTarget, isClear);
            if (!place && pause <= 0) pause = SearchPause;
            return place;
        };
        std::optional<ClearPlace> place = find(_aheadPause, [&](Vector3 eye) { return IsClearFrom(*view, eye); });
        if (!place && !clearNow) place = find(_nowPause, [&](Vector3 eye) { return IsClear(*view, eye); });
        if (place) {
            goalClear = true;
            _goal = place->Position - position;
            if (place->Cut) _fromTarget = _goal;
        }
    }
    // It eases over to a clear place while what it shows stays clear, and cuts there once it would not. It swings
    // round the point that it aims at rather than straight across: a place on the far side would take it through
    // the target, which would fill the picture and pass behind the lens.
    _fromTarget =
        AimOffset + Slerp(_fromTarget - AimOffset, _goal - AimOffset, 1 - std::exp(-EaseRate * Time::UnscaledDelta()));
    if (Distance(_fromTarget, _goal) < Arrived) _fromTarget = _goal;
    if (_fromTarget != _goal && goalClear && !IsClear(*view, position + _fromTarget)) _fromTarget = _goal;
}

Shot VirtualCamera::NextShot() {
    Transform& transform = GetTransform();
    if (Target) {
        if (Follows) {
            KeepClear();
            transform.SetPosition(Target->Position() + _fromTarget);
        }
        transform.LookAt(Target->Position() + AimOffset);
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
