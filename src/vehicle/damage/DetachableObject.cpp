/*
 * Lets a part of a vehicle come off in two stages. Started records the parent, pose and collider
 * states; then a LooseForce of 0, or damage through SetDamageForce, makes the part loose, which
 * gives it a body of its own and, if joints are listed, a hinge to the topmost body above. While
 * it hangs, PhysicsStep watches the hinge's stretch and the airstream, and either of these or a
 * broken joint leads to Detach. RestoreObject returns to the recorded state, so it relies on
 * Started having run.
 */
#include "vehicle/damage/DetachableObject.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/core/VehicleParts.h"
#include "vehicle/core/helpers/TransformExtensions.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/FallenPart.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float MaxHingeStretch = 0.5f;  // m

/// Destruction waits for the end of the frame, but physics must let go now.
void Remove(Component& component) {
    component.SetEnabled(false);
    component.Destroy();
}

}  // namespace

ENGINE_REGISTER(DetachableObject);

void PartJoint::Describe(engine::Type<PartJoint>& type) {
    type.Field("hingeAnchor", &PartJoint::hingeAnchor, ranges::Offsets);
    type.Field("hingeAxis", &PartJoint::hingeAxis, ValueRange{-1, 1});
    type.Field("useLimits", &PartJoint::useLimits);
    type.Field("minLimit", &PartJoint::minLimit, HingeJoint::LimitAngles);
    type.Field("maxLimit", &PartJoint::maxLimit, HingeJoint::LimitAngles);
    type.Field("bounciness", &PartJoint::bounciness, ranges::Shares);
    type.Field("useSpring", &PartJoint::useSpring);
    type.Field("springTargetPosition", &PartJoint::springTargetPosition, ValueRange{-180, 180});
    type.Field("springForce", &PartJoint::springForce, ranges::Forces);
    type.Field("springDamper", &PartJoint::springDamper, ranges::Forces);
    type.Field("UseDetachSpeed", &PartJoint::UseDetachSpeed);
    type.Field("springTargetPositionMaxSpeed", &PartJoint::springTargetPositionMaxSpeed, ValueRange{-180, 180});
    type.Field("springForceMaxSpeed", &PartJoint::springForceMaxSpeed, ranges::Forces);
    type.Field("maxDetachSpeed", &PartJoint::maxDetachSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("carDirection", &PartJoint::carDirection, engine::ValueRange{-1, 1});
    type.Field("DetachTime", &PartJoint::DetachTime, ranges::Durations);
}

void DetachableObject::Describe(engine::Type<DetachableObject>& type) {
    type.Field("Mass", &DetachableObject::Mass, ranges::Masses);
    type.Field("Drag", &DetachableObject::Drag, ranges::Factors);
    type.Field("AngularDrag", &DetachableObject::AngularDrag, ranges::Factors);
    // Free: a damage to loosen at, 0 or below meaning at once or never.
    type.Field("LooseForce", &DetachableObject::LooseForce, ranges::Default);
    type.Field("BreakForce", &DetachableObject::BreakForce, engine::ranges::Forces);
    type.Field("Joints", &DetachableObject::Joints);
    type.Field("DamageCheckPoints", &DetachableObject::DamageCheckPoints, ranges::Offsets);
    type.Field("UseLoseHealth", &DetachableObject::UseLoseHealth);
    type.Field("DisableCollidersBeetwenLoseAndDetach", &DetachableObject::DisableCollidersBeetwenLoseAndDetach);
    type.Operation("SetAsLoose", &DetachableObject::SetAsLoose);
    type.Operation("RestoreObject", &DetachableObject::RestoreObject);
    type.Operation("DrawGizmos", &DetachableObject::DrawGizmos);
}

void DetachableObject::Started() {
    DestroyableChilds = FindAllInChildren<DamageableObject>();
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>(Inactive::Include)) {
        // The state at the start is kept because loosening and detaching both switch colliders,
        // and RestoreObject has to put each one back.
        CollidersWithState.push_back({collider, collider->IsEnabled()});
    }
    // With bodies nested above the part, the outermost one counts; the part's own body is not
    // considered.
    ParentBody = TransformExtensions::GetTopmostParentComponent<RigidBody>(GetTransform());
    VehicleDamageController = FindInParents<IVehicleDamage>();
    if (VehicleDamageController) Vehicle = VehicleDamageController.As<Component>()->Find<VehicleController>();

    // Recorded before the part can come loose below, since SetAsLoose may take it off its parent.
    InitialParent = GetTransform().Parent();
    _initialPos = GetTransform().LocalPosition();
    InitialRot = GetTransform().LocalRotation();
    LooseHealth = LooseForce;
    if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::SetDamageForce(float force) {
    if (_isLoose || LooseForce <= 0) return;
    if (UseLoseHealth) LooseHealth -= force;
    // With LooseForce 100 and UseLoseHealth, hits of 60 and 50 leave 40 and then -10, so the
    // second one loosens the part. Without it hits do not add up, and neither of these is enough.
    if (UseLoseHealth ? LooseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    // A second call must not change the masses or add another hinge.
    if (std::exchange(_isLoose, true)) return;
    RB = GetSceneObject().FindOrAdd<RigidBody>();
    RB->SetMass(Mass);
    RB->SetDrag(Drag);
    RB->SetAngularDrag(AngularDrag);
    if (DisableCollidersBeetwenLoseAndDetach) {
        for (const ColliderState& state : CollidersWithState) state.Collider->SetEnabled(false);
    }
    // With no body above there is nothing to hang from: the part is let go here, and the next
    // PhysicsStep finds no hinge and detaches it.
    if (!ParentBody) return GetTransform().SetParent(nullptr);

    ParentBody->SetMass(ParentBody->Mass() - Mass);
    // The new body takes over the motion of the parent at this point, including what its turning
    // adds, so that the part does not jerk as it comes loose.
    RB->SetVelocity(ParentBody->PointVelocity(GetTransform().Position()));
    RB->SetAngularVelocity(ParentBody->AngularVelocity());
    if (!Joints.empty()) AddHinge();
}

void DetachableObject::AddHinge() {
    // Needs at least one joint, which SetAsLoose checks.
    chosenJoint = Joints[Service<Random>().Index(Joints.size())];
    _hinge = GetSceneObject().Add<HingeJoint>([this](HingeJoint& hinge) {
        hinge.SetConnectedBody(ParentBody);
        hinge.SetAnchor(chosenJoint.hingeAnchor);
        hinge.SetAxis(chosenJoint.hingeAxis);
        hinge.SetConnectedAnchor(_initialPos + chosenJoint.hingeAnchor);
        hinge.UseLimits = chosenJoint.useLimits;
        hinge.MinAngle = chosenJoint.minLimit;
        hinge.MaxAngle = chosenJoint.maxLimit;
        hinge.Bounciness = chosenJoint.bounciness;
        hinge.UseSpring = chosenJoint.useSpring;
        hinge.Spring = chosenJoint.springForce;
        hinge.Damper = chosenJoint.springDamper;
        hinge.TargetAngle = chosenJoint.springTargetPosition;
        hinge.BreakForce = BreakForce;
    });
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        // The anchor's place in the parent's space at the moment of loosening, from which IsTorn
        // measures the stretch.
        OnStartJointPos = parent->InverseTransformPoint(GetTransform().TransformPoint(chosenJoint.hingeAnchor));
    }
}

void DetachableObject::RemoveHinge() {
    if (_hinge) Remove(*_hinge);
    _hinge = nullptr;
}

void DetachableObject::PhysicsStep() {
    if (!_isLoose) return;
    // The damageable children are killed in the first step after loosening, and not again until
    // RestoreObject clears the flag.
    if (!std::exchange(ChildsIsDestroyed, true)) {
        for (const Ref<DamageableObject>& part : DestroyableChilds) {
            if (part) part->Kill();
        }
    }
    // The order matters: StandsTheAirstream uses the hinge without a check, and IsTorn has already
    // returned true if there is none.
    if (IsTorn() || !StandsTheAirstream()) Detach();
}

bool DetachableObject::IsTorn() const {
    // Also the case of a loose part with no joints listed, which therefore detaches in its first
    // step.
    if (!_hinge) return true;
    const Ref<Transform> parent = GetTransform().Parent();
    // Both points are compared in world space, so 0.3 m of stretch holds and 0.6 m tears the part
    // off.
    return parent && Distance(parent->TransformPoint(OnStartJointPos),
                              GetTransform().TransformPoint(chosenJoint.hingeAnchor)) > MaxHingeStretch;
}

bool DetachableObject::StandsTheAirstream() {
    if (!chosenJoint.UseDetachSpeed || !Vehicle) return true;
    const float speed = Vehicle->CurrentSpeed();
    // A carDirection of 0 makes the product 0, so it counts as against the wind whichever way the
    // vehicle goes.
    const bool againstTheWind = chosenJoint.carDirection * Vehicle->VehicleDirection() >= 0;
    _hinge->UseSpring = true;
    // The spring grows with speed: from 100 at rest to 300 at a maxDetachSpeed of 20, a speed of
    // 10 gives 200.
    _hinge->Spring = Lerp(chosenJoint.springForce, chosenJoint.springForceMaxSpeed,
                          InverseLerp(0, chosenJoint.maxDetachSpeed, speed));
    _hinge->TargetAngle = againstTheWind ? chosenJoint.springTargetPositionMaxSpeed : chosenJoint.springTargetPosition;

    const bool tearing = againstTheWind && speed > chosenJoint.maxDetachSpeed;
    // Only unbroken time counts, since one step below the speed or in the other direction starts
    // it from 0 again. A DetachTime of 0 lets go in the first tearing step.
    DetachTimer = tearing ? DetachTimer + Time::Delta() : 0;
    return !tearing || DetachTimer < chosenJoint.DetachTime;
}

void DetachableObject::JointBroke(float) {
    Detach();
}

void DetachableObject::Detach() {
    SetEnabled(false);
    // From here on CollisionEntered ignores hits, so a part lying on the road no longer damages
    // the vehicle.
    _isDetached = true;
    // Only a part that still has its hinge is slowed; one that never had a hinge keeps its full
    // speed.
    if (_hinge) RB->SetVelocity(RB->Velocity() / 2);
    RemoveHinge();
    // Every recorded collider is switched on, even one that was off at the start; RestoreObject
    // goes back to WasEnabled.
    for (const ColliderState& state : CollidersWithState) state.Collider->SetEnabled(true);
    GetTransform().SetParent(nullptr);
    FallenPart::Mark(GetSceneObject());
}

void DetachableObject::CollisionEntered(const Collision& collision) {
    // Hits are passed on only while the part is loose but still attached.
    if (!_isLoose || _isDetached) return;
    if (VehicleDamageController) VehicleDamageController->OnCollision(collision, false);
    if (Vehicle) Vehicle->CollisionEntered(collision);
}

void DetachableObject::RestoreObject() {
    RemoveHinge();
    // A part with LooseForce 0 keeps its body, because it comes loose again at the end of this
    // method and FindOrAdd can take the same one.
    if (RB && LooseForce > 0) Remove(*std::exchange(RB, nullptr));
    SetEnabled(true);
    // Must be cleared before the SetAsLoose below, which returns at once for a part that is
    // already loose.
    _isLoose = _isDetached = ChildsIsDestroyed = false;
    DetachTimer = 0;
    LooseHealth = LooseForce;

    FallenPart::TakeBack(GetSceneObject());
    // The parent comes first, since the recorded pose is relative to it.
    GetTransform().SetParent(InitialParent);
    GetTransform().SetLocalPose(_initialPos, InitialRot);
    for (const ColliderState& state : CollidersWithState) state.Collider->SetEnabled(state.WasEnabled);
    if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::DrawGizmos() const {
    const Transform& transform = GetTransform();
    for (const Vector3& point : DamageCheckPoints)
        DebugDraw::Sphere(transform.TransformPoint(point), 0.05f, Color::Green);
    // Below 0 hits cannot loosen the part, so its joints are not drawn, only the check points.
    if (LooseForce < 0) return;
    for (const PartJoint& joint : Joints) {
        const Vector3 anchor = transform.TransformPoint(joint.hingeAnchor);
        DebugDraw::Line(anchor, anchor + transform.TransformDirection(joint.hingeAxis.Normalized()) * 0.2f,
                        Color::Yellow);
        DebugDraw::Sphere(anchor, 0.02f, Color::Yellow);
    }
}

}  // namespace Rudvane
