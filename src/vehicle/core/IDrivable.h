/*
 * Sets the terms on which characters use a vehicle, apart from any concrete vehicle class. The
 * queries expose places, occupants, motion and sensors, while the commands carry the acting
 * character along. ThrowOutPointsObject pairs a set of points with the event that goes with them,
 * and a vehicle can hold several such pairs.
 */
#pragma once

#include <map>

#include "engine/Core.h"

namespace engine {
// The name alone is enough here, since only a Ref to the body is passed on; code that uses the
// body includes its header.
class RigidBody;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
class ColliderTriggerObjectsContainer;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Interfaces {

/// The places from which a passenger can be thrown out of a vehicle.
class ThrowOutPointsObject {
public:
    using ThrowOutEvent = engine::WiredEvent<engine::Ref<engine::Transform>, engine::Vector3>;

    const std::vector<engine::Ref<engine::Transform>>& ThrowOutPoints() const { return _throwOutPoints; }
    ThrowOutEvent& OnThrowOut() { return _onThrowOut; }

    // It has to be a member, because both fields it registers are private.
    static void Describe(engine::Type<ThrowOutPointsObject>& type) {
        type.Field("ThrowOutPoints", &ThrowOutPointsObject::_throwOutPoints);
        type.Field("OnThrowOut", &ThrowOutPointsObject::_onThrowOut);
    }

private:
    std::vector<engine::Ref<engine::Transform>> _throwOutPoints;
    ThrowOutEvent _onThrowOut;
};

/// A vehicle with seats that characters enter, drive and leave. `owner` is the character who acts.
class IDrivable {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;
    using Sensor = engine::Ref<ColliderTriggerObjectsContainer>;
    using Character = engine::Ref<engine::SceneObject>;

    virtual engine::Ref<engine::Transform> VehicleTransform() const = 0;
    virtual engine::Ref<engine::RigidBody> VehicleRigidbody() const = 0;
    virtual const Points& EnterPoints() const = 0;
    virtual const Points& SeatPoints() const = 0;
    virtual const Points& ExitPoints() const = 0;
    // The list is not const, unlike the point lists above, because OnThrowOut needs a mutable
    // object.
    virtual std::vector<ThrowOutPointsObject>& ThrowOutPointsObjects() = 0;
    virtual Character Driver() const = 0;
    // A map allows gaps in the keys, so look a seat up instead of counting up to size().
    virtual const std::map<int, Character>& SeatsOwners() const = 0;
    virtual engine::Vector3 CurrentVehicleVelocity() const = 0;
    virtual float CurrentVehicleSpeed() const = 0;
    virtual float Motor() const = 0;
    virtual float Steering() const = 0;
    virtual bool IsUsable() const = 0;
    virtual void SetIsUsable(bool usable) = 0;
    virtual Sensor ForwardSensor() const = 0;
    virtual Sensor BackwardSensor() const = 0;
    virtual const std::vector<Sensor>& OtherSensors() const = 0;
    virtual engine::WiredEvent<>& OnVehicleDestroyed() = 0;

    virtual bool CanEnter(Character owner, int seatIndex) const = 0;
    // Entering can be refused, so the result has to be checked before the character is treated as
    // seated; CanEnter asks without changing the vehicle.
    virtual bool EnterVehicle(Character owner, int seatIndex) = 0;
    virtual void ExitVehicle(Character owner) = 0;
    virtual void SetMotor(Character owner, float motor) = 0;
    virtual void SetSteering(Character owner, float steering) = 0;
    virtual void SetHandbrake(Character owner, bool handbrake) = 0;
    virtual void StartUseVehicleAbility(Character owner, int abilityIndex) = 0;
    virtual void StopUseVehicleAbility(Character owner, int abilityIndex) = 0;

protected:
    // Protected and not virtual: nobody can delete a vehicle through this interface, so its
    // lifetime stays with whoever owns the concrete object.
    ~IDrivable() = default;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Interfaces
