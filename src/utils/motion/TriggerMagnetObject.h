#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/tags/Tag.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Lets an object fly, once, to whoever enters its trigger.
class TriggerMagnetObject : public engine::Component {
public:
    ENGINE_NESTED_ENUM(MagnetType, Transform, Rigidbody);

    static void Describe(engine::Type<TriggerMagnetObject>& type);

protected:
    void Started() override;
    void TriggerEntered(engine::Collider& other) override;

private:
    engine::Routine FlightRoutine();
    /// None once it is gone.
    engine::Ref<engine::Transform> Flyer() const;
    void TakeOutOfPhysics() const;

    std::vector<engine::Ref<Tags::Base::Tag>> _magnetToTags;  ///< the collider must carry them all
    engine::Ref<engine::Collider> _triggerCollider;
    MagnetType _magnetType = MagnetType::Transform;
    engine::Ref<engine::Transform> _magnetTranform;
    engine::Ref<engine::RigidBody> _magnetRigidbody;
    float _speed = 0;             ///< m/s; a body gains this much in every frame
    float _delay = 0;             ///< s
    float _distanceToInvoke = 0;  ///< m
    engine::WiredEvent<> _event;  ///< in every frame within that distance, and once if the target goes

    engine::Ref<engine::Transform> _magnetTo;
    bool _attracting = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
