#include "engine/physics/Ragdoll.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SixAxisJoint.h"
#include "engine/physics/Water.h"

namespace engine {
namespace {

/// After the components that pose the figure, before the cameras that look at it.
constexpr int RagdollOrder = 50;
/// The carrier's speed is followed with a lag, so that a rider keeps the speed from before the crash.
constexpr float VelocityLag = 0.15f;
constexpr float MaxLimbSpin = 20;
/// Wholly under water, a limb is lifted by this many times its weight: a rider in his gear floats half out of it.
constexpr float Buoyancy = 2;
/// Water holds back a limb wholly under it by this share of its speed each second, and by this share for each m/s: one
/// that falls in stops within about its own thickness rather than diving to the bed, as a body that strikes water flat.
constexpr float WaterDrag = 3;     // 1/s
constexpr float WaterImpact = 20;  // 1/m

}  // namespace

void RagdollConfig::Describe(Type<RagdollConfig>& type) {
    type.Field("Strength", &RagdollConfig::Strength, ranges::Forces);
    type.Field("Damping", &RagdollConfig::Damping, ranges::Forces);
    type.Field("Drag", &RagdollConfig::Drag, ranges::Factors);
    type.Field("AngularDrag", &RagdollConfig::AngularDrag, ranges::Factors);
    type.Field("Friction", &RagdollConfig::Friction, ranges::Factors);
}

void Ragdoll::Muscle::Describe(Type<Muscle>& type) {
    type.Field("Bone", &Muscle::Bone);
    type.Field("Tip", &Muscle::Tip, ranges::Offsets);
    type.Field("Radius", &Muscle::Radius, ranges::Sizes);
    type.Field("Mass", &Muscle::Mass, ranges::Masses);
    // Each joint between two limbs bends as far as the middle axis of a `SixAxisJoint` can.
    type.Field("Swing", &Muscle::Swing, SixAxisJoint::MiddleAngles);
    type.Field("Twist", &Muscle::Twist, ValueRange{0, SixAxisJoint::OuterAngles.High});
}

void Ragdoll::SetMode(Mode mode) {
    if (std::exchange(_mode, mode) == mode) return;
    if (mode == Mode::Active) return Release();
    for (const Limb& limb : _limbs) limb.Body->GetSceneObject().SetActive(false);
}

void Ragdoll::Apply(Ref<RagdollConfig> config) {
    Config = config;
    const RagdollConfig fallback;
    const RagdollConfig& settings = config ? *config : fallback;
    for (const Limb& limb : _limbs) {
        limb.Body->SetDrag(settings.Drag);
        limb.Body->SetAngularDrag(settings.AngularDrag);
        limb.Body->Find<Collider>()->SetFriction(settings.Friction);
        limb.Body->WakeUp();
        if (!limb.Joint) continue;

        const float inertia = limb.Settings.Mass * limb.Settings.Tip.LengthSquared() / 3;
        limb.Joint->DriveSpring = settings.Strength * inertia;
        limb.Joint->DriveDamper = settings.Damping * inertia;
    }
}

std::vector<Ref<SceneObject>> Ragdoll::MuscleObjects() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Limb& limb : _limbs) objects.emplace_back(&limb.Body->GetSceneObject());
    return objects;
}

std::string Ragdoll::Validate() const {
    for (const Muscle& muscle : Muscles) {
        if (!muscle.Bone) return "every muscle needs a Bone";
        if (!(muscle.Mass > 0 && muscle.Radius > 0) || muscle.Tip.Normalized() == Vector3::Zero) {
            return "every muscle needs a Mass, a Radius and a Tip";
        }
    }
    return {};
}

void Ragdoll::Describe(Type<Ragdoll>& type) {
    type.ExecutionOrder(RagdollOrder);
    type.Field("Muscles", &Ragdoll::Muscles);
    type.Field("Config", &Ragdoll::Config);
    type.Field("Lift", &Ragdoll::Lift, ranges::Factors);
    type.Operation("SetMode", &Ragdoll::SetMode);
    type.Operation("Apply", &Ragdoll::Apply);
}

void Ragdoll::Created() {
    for (const Muscle& muscle : Muscles) {
        const Limb limb = MakeLimb(muscle);
        for (const Limb& other : _limbs) {
            Physics::IgnoreCollision(*limb.Body->Find<Collider>(), *other.Body->Find<Collider>());
        }
        _limbs.push_back(limb);
    }
    Apply(Config);
}

void Ragdoll::Started() {
    _carrier = FindInParents<RigidBody>();
}

void Ragdoll::PhysicsStep() {
    if (_mode == Mode::Active) return Float();
    if (!_carrier) return;
    _carriedVelocity = Lerp(_carriedVelocity, _carrier->Velocity(), Time::Delta() / VelocityLag);
}

void Ragdoll::Float() {
    const float weight = Physics::Gravity().Length();
    for (const Limb& limb : _limbs) {
        if (!limb.Body) continue;
        // A limb lying in the water is as deep as it is thick, whichever way it lies.
        const float radius = limb.Settings.Radius;
        const Vector3 middle = limb.Body->WorldCenterOfMass();
        const std::optional<float> surface = Water::SurfaceAbove(middle - Vector3::Up * radius);
        if (!surface) continue;
        const float under = Clamp01((*surface - middle.y + radius) / (2 * radius));
        limb.Body->AddForce(Vector3::Up * (Buoyancy * weight * under), ForceMode::Acceleration);
        // It is slowed at most to a stop in a step, never thrown back.
        const Vector3 velocity = limb.Body->Velocity();
        const float speed = velocity.Length();
        const float slowing = std::min(speed, (WaterDrag + WaterImpact * speed) * speed * under * Time::Delta());
        if (speed > 0) limb.Body->AddForce(velocity * (-slowing / speed), ForceMode::VelocityChange);
    }
}

void Ragdoll::LateFrameStep() {
    if (_mode != Mode::Active) return;
    for (const Limb& limb : _limbs) {
        if (!limb.Settings.Bone || !limb.Body) return;
    }
    FollowAnimation();
    PoseBones();
}

Ragdoll::Limb Ragdoll::MakeLimb(const Muscle& muscle) {
    const Vector3 tip = Scale(muscle.Tip, muscle.Bone->WorldScale());
    const Ref<SceneObject> object = SceneObject::Create(muscle.Bone->ObjectName() + " Muscle", &GetTransform());
    object->SetActive(false);
    object->SetLayer(GetSceneObject().Layer());

    Limb limb{.Settings = muscle, .Body = object->Add<RigidBody>(), .Aim = Quaternion::FromTo(Vector3::Up, tip)};
    limb.Body->SetMass(muscle.Mass);
    limb.Body->SetMaxAngularVelocity(MaxLimbSpin);
    const auto capsule = object->Add<CapsuleCollider>();
    capsule->SetCenter(Vector3::Up * tip.Length() / 2);
    capsule->SetHeight(tip.Length() + muscle.Radius);
    capsule->SetRadius(muscle.Radius);

    // Bones come after those above them, so the last one that holds this bone is the nearest.
    for (int i = 0; i < std::ssize(_limbs); ++i) {
        if (muscle.Bone->IsWithin(*_limbs[i].Settings.Bone)) limb.Parent = i;
    }
    if (limb.Parent < 0) return limb;

    limb.Joint = object->Add<SixAxisJoint>();
    SixAxisJoint& joint = *limb.Joint;
    joint.SetConnectedBody(_limbs[limb.Parent].Body);
    joint.SetAxis(Vector3::Up);
    joint.XMotion = joint.YMotion = joint.ZMotion = JointMotion::Locked;
    joint.AngularXMotion = joint.AngularYMotion = joint.AngularZMotion = JointMotion::Limited;
    joint.LowAngularXLimit = -muscle.Twist;
    joint.HighAngularXLimit = muscle.Twist;
    joint.AngularYLimit = joint.AngularZLimit = muscle.Swing;
    return limb;
}

void Ragdoll::Release() {
    const float lostSpeed = _carrier ? Distance(_carriedVelocity, _carrier->Velocity()) : 0;
    for (Limb& limb : _limbs) {
        const Transform& bone = *limb.Settings.Bone;
        limb.Animated = limb.Shown = bone.LocalRotation();
        limb.Body->GetTransform().SetPose(bone.Position(), bone.Rotation() * limb.Aim);
        limb.Body->GetSceneObject().SetActive(true);
        limb.Body->SetVelocity(_carriedVelocity + Vector3::Up * (lostSpeed * Lift));
        if (!limb.Joint) continue;
        limb.Zero = BendOf(limb);
        limb.Joint->TargetRotation = {};
    }
}

Quaternion Ragdoll::BendOf(const Limb& limb) const {
    const Limb& parent = _limbs[limb.Parent];
    return (parent.Settings.Bone->Rotation() * parent.Aim).Inverse() * limb.Settings.Bone->Rotation() * limb.Aim;
}

void Ragdoll::FollowAnimation() {
    // A bone that still shows what the ragdoll wrote has not been animated since.
    for (Limb& limb : _limbs) {
        Transform& bone = *limb.Settings.Bone;
        if (bone.LocalRotation() != limb.Shown) limb.Animated = bone.LocalRotation();
        bone.SetLocalRotation(limb.Animated);
    }
    for (const Limb& limb : _limbs) {
        if (limb.Joint) limb.Joint->TargetRotation = limb.Zero.Inverse() * BendOf(limb);
    }
}

void Ragdoll::PoseBones() {
    for (Limb& limb : _limbs) {
        Transform& bone = *limb.Settings.Bone;
        const Transform& muscle = limb.Body->GetTransform();
        // Only the roots move, so that a joint under strain never pulls the figure apart.
        if (!limb.Joint) bone.SetPosition(muscle.Position());
        bone.SetRotation(muscle.Rotation() * limb.Aim.Inverse());
        limb.Shown = bone.LocalRotation();
    }
}

ENGINE_REGISTER(RagdollConfig);
ENGINE_REGISTER(Ragdoll);

}  // namespace engine
