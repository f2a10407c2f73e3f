#pragma once

#include "engine/Core.h"

namespace engine {
class HingeJoint;
class RigidBody;
}  // namespace engine

namespace Rudvane {

class DamageableObject;
class IVehicleDamage;
class VehicleController;

/// One way in which a loose part can swing. Angles are degrees.
struct PartJoint {
    engine::Vector3 hingeAnchor;  ///< in the part's space
    engine::Vector3 hingeAxis;

    bool useLimits = false;
    float minLimit = 0;
    float maxLimit = 0;
    float bounciness = 0;

    bool useSpring = false;
    float springTargetPosition = 0;
    float springForce = 0;
    float springDamper = 0;

    bool UseDetachSpeed = false;             ///< the airstream pulls at the part and in the end tears it off
    float springTargetPositionMaxSpeed = 0;  ///< where it pulls the part while driving in `carDirection`
    float springForceMaxSpeed = 0;           ///< at `maxDetachSpeed`
    float maxDetachSpeed = 0;                ///< m/s
    int carDirection = 1;                    ///< 1 forward, -1 backward
    float DetachTime = 0;                    ///< s above `maxDetachSpeed` that it withstands

    static void Describe(engine::Type<PartJoint>& type);
};

/// A door, bonnet or bumper: damage first leaves it hanging on a hinge, and then it falls off.
class DetachableObject : public engine::Component {
public:
    float Mass = 0.1f;  ///< kg that it takes from the vehicle when it comes loose
    float Drag = 0;
    float AngularDrag = 0.05f;
    float LooseForce = 1;           ///< damage that loosens it; 0 starts loose, and below 0 no damage does
    float BreakForce = 25;          ///< N that the hinge withstands
    std::vector<PartJoint> Joints;  ///< one is picked at random
    std::vector<engine::Vector3> DamageCheckPoints{engine::Vector3::Zero};  ///< local: where hits are measured
    bool UseLoseHealth = true;  ///< damage adds up; otherwise one hit must reach `LooseForce`
    bool DisableCollidersBeetwenLoseAndDetach = false;

    bool IsLoose() const { return _isLoose; }
    bool IsDetached() const { return _isDetached; }
    const engine::Ref<engine::HingeJoint>& Hinge() const { return _hinge; }
    engine::Vector3 InitialPos() const { return _initialPos; }

    void SetDamageForce(float force);
    void SetAsLoose();
    /// Puts it back. The vehicle's mass is the damage controller's to restore.
    void RestoreObject();

    /// Draws the hinges and the check points for one frame.
    void DrawGizmos() const;

    static void Describe(engine::Type<DetachableObject>& type);

protected:
    void Started() override;
    /// The airstream pulls at a loose part and tears it off in the physics steps, on the same step at every frame rate.
    void PhysicsStep() override;
    void JointBroke(float force) override;
    void CollisionEntered(const engine::Collision& collision) override;

private:
    struct ColliderState {
        engine::Ref<engine::Collider> Collider;
        bool WasEnabled = true;
    };

    void AddHinge();
    void RemoveHinge();
    bool IsTorn() const;
    bool StandsTheAirstream();
    void Detach();

    std::vector<engine::Ref<DamageableObject>> DestroyableChilds;
    std::vector<ColliderState> CollidersWithState;
    engine::Ref<engine::RigidBody> ParentBody;
    engine::Ref<IVehicleDamage> VehicleDamageController;
    engine::Ref<VehicleController> Vehicle;
    engine::Ref<engine::Transform> InitialParent;
    engine::Vector3 _initialPos;
    engine::Quaternion InitialRot;

    bool _isLoose = false;
    bool _isDetached = false;
    bool ChildsIsDestroyed = false;
    float LooseHealth = 0;
    float DetachTimer = 0;
    engine::Ref<engine::RigidBody> RB;
    engine::Ref<engine::HingeJoint> _hinge;
    PartJoint chosenJoint;
    engine::Vector3 OnStartJointPos;  ///< the hinge, in the parent's space, when it was made
};

}  // namespace Rudvane
