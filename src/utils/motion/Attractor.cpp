#include "utils/motion/Attractor.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void Attractor::Describe(Type<Attractor>& type) {
    type.Field("AttractOnTrigger", &Attractor::AttractOnTrigger);
    type.Field("TriggerEnterExitEvents", &Attractor::TriggerEnterExitEvents);
    type.Field("RemoveIfExitTrigger", &Attractor::RemoveIfExitTrigger);
    type.Field("AttractOnCollision", &Attractor::AttractOnCollision);
    type.Field("CollisionEnterExitEvents", &Attractor::CollisionEnterExitEvents);
    type.Field("OriginType", &Attractor::OriginType);
    type.Field("OriginVector", &Attractor::OriginVector, ranges::Positions);
    type.Field("IsOriginVectorRelative", &Attractor::IsOriginVectorRelative);
    type.Field("OriginRelativeTransform", &Attractor::OriginRelativeTransform);
    type.Field("OriginTransform", &Attractor::OriginTransform);
    // A negative one pushes away.
    type.Field("Force", &Attractor::Force, ValueRange{-ranges::Forces.High, ranges::Forces.High});
    type.Field("ForceMode", &Attractor::ForceMode);
    type.Field("ConsiderRadius", &Attractor::ConsiderRadius);
    type.Field("Radius", &Attractor::Radius, ranges::Sizes);
    type.Operation("AddAttractedRigidbody", &Attractor::AddAttractedRigidbody);
    type.Operation("RemoveAttractedRigidbody", &Attractor::RemoveAttractedRigidbody);
}
ENGINE_REGISTER(Attractor);

void Attractor::Enabled() {
    if (AttractOnTrigger) TriggerEnterExitEvents->OnTargetEnterEvent.Add({this, &Attractor::OnEnter});
    if (AttractOnTrigger && RemoveIfExitTrigger)
        TriggerEnterExitEvents->OnTargetExitEvent.Add({this, &Attractor::OnExit});
    if (AttractOnCollision) CollisionEnterExitEvents->OnTargetColliderEnterEvent.Add({this, &Attractor::OnEnter});
}

void Attractor::Disabled() {
    if (TriggerEnterExitEvents) {
        TriggerEnterExitEvents->OnTargetEnterEvent.RemoveAll(this);
        TriggerEnterExitEvents->OnTargetExitEvent.RemoveAll(this);
    }
    if (CollisionEnterExitEvents) CollisionEnterExitEvents->OnTargetColliderEnterEvent.RemoveAll(this);
}

void Attractor::AddAttractedRigidbody(Ref<RigidBody> attractedRigidbody) {
    if (attractedRigidbody && std::ranges::count(_attractedRigidbodies, attractedRigidbody) == 0)
        _attractedRigidbodies.push_back(attractedRigidbody);
}

void Attractor::RemoveAttractedRigidbody(Ref<RigidBody> attractedRigidbody) {
    std::erase(_attractedRigidbodies, attractedRigidbody);
}

void Attractor::PhysicsStep() {
    std::erase(_attractedRigidbodies, nullptr);
    if (_attractedRigidbodies.empty()) return;
    const std::optional<Vector3> origin = Origin();
    if (!origin) return;

    for (const Ref<RigidBody>& body : _attractedRigidbodies) {
        const Vector3 offset = *origin - body->Position();
        const float radius = ConsiderRadius ? Radius.Value() : 0;
        const float share = radius > 0 ? Clamp01(offset.Length() / radius) : 1;
        body->AddForce(offset.Normalized() * share * Force.Value(), ForceMode);
    }
}

std::optional<Vector3> Attractor::Origin() const {
    if (OriginType == OriginTypes::Transform) {
        if (OriginTransform) return OriginTransform->Position();
    } else if (!IsOriginVectorRelative) {
        return OriginVector.Value();
    } else if (OriginRelativeTransform) {
        return OriginRelativeTransform->TransformPoint(OriginVector.Value());
    }
    return std::nullopt;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
