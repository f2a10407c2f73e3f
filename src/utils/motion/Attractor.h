#pragma once

#include "engine/physics/RigidBody.h"
#include "utils/sensing/CollisionEnterExitEvents.h"
#include "utils/sensing/TriggerEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Pulls the bodies that entered a trigger, or touched a collider, towards a point.
class Attractor : public engine::Component {
public:
    ENGINE_NESTED_ENUM(OriginTypes, Vector3, Transform);

    bool AttractOnTrigger = false;
    engine::Ref<Utils::TriggerEnterExitEvents> TriggerEnterExitEvents;
    bool RemoveIfExitTrigger = false;
    bool AttractOnCollision = false;
    engine::Ref<Utils::CollisionEnterExitEvents> CollisionEnterExitEvents;

    OriginTypes OriginType = OriginTypes::Vector3;
    Vector3Value OriginVector;
    bool IsOriginVectorRelative = false;
    engine::Ref<engine::Transform> OriginRelativeTransform;
    engine::Ref<engine::Transform> OriginTransform;

    FloatValue Force;
    engine::ForceMode ForceMode = engine::ForceMode::Force;
    bool ConsiderRadius = false;  ///< within the radius the pull fades, to nothing at the origin
    FloatValue Radius;

    void AddAttractedRigidbody(engine::Ref<engine::RigidBody> attractedRigidbody);
    void RemoveAttractedRigidbody(engine::Ref<engine::RigidBody> attractedRigidbody);

    static void Describe(engine::Type<Attractor>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void PhysicsStep() override;

private:
    void OnEnter(engine::Ref<engine::Collider> other) { AddAttractedRigidbody(other->Body()); }
    void OnExit(engine::Ref<engine::Collider> other) { RemoveAttractedRigidbody(other->Body()); }
    /// None when the transform it rests on is gone.
    std::optional<engine::Vector3> Origin() const;

    std::vector<engine::Ref<engine::RigidBody>> _attractedRigidbodies;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
