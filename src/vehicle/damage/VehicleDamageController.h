#pragma once

#include <array>
#include <queue>
#include <vector>

#include "vehicle/core/VehicleParts.h"
#include "vehicle/damage/DamageMeshData.h"

namespace engine {
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace Rudvane {

class DamageableObject;
class DetachableObject;
class MoveableDO;

/// One hit, in world space.
struct DamageData {
    engine::Vector3 DamagePoint;
    engine::Vector3 DamageForce;  ///< a relative velocity, or an impulse in kN s
    engine::Vector3 SurfaceNormal;
    float MassFactor = 1;        ///< below 1 for a hit by something light
    float DamageMultiplier = 1;  ///< this point's share of its collision
};

/// Collects the worst damage that one part takes in a step.
struct DamageableObjectData {
    engine::Ref<Rudvane::DamageableObject> DamageableObject;
    float Damage = 0;

    void TrySetMaxDamage(float damage) { Damage = std::max(Damage, damage); }
    void ApplyDamage();
};

/// Turns a vehicle's contacts into dents and into damage to its parts, and repairs it all again.
class VehicleDamageController : public engine::Component, public IVehicleDamage {
public:
    struct GizmoData {
        engine::Vector3 ContactPoint;
        engine::Vector3 Normal;
        engine::Vector3 Force;
    };

    float DamageFactor = 1;
    float MaxCollisionMagnitude = 50;   ///< m/s; harder hits count as this
    float MaxImpulseMagnitude = 35;     ///< kN s
    float MaxDeformRadiusInMaxMag = 3;  ///< m that the hardest hit reaches
    float DeformMultiplier = 0.3f;
    engine::Curve DamageDistanceCurve;  ///< by the squared share of that reach
    int MaxContactPoints = 3;           ///< of a collision, and hits applied in a step
    int MaxDamageQueueCount = 200;
    bool UseNoise = true;
    int NoiseSize = 10;  ///< per metre
    bool CalculateNormals = true;

    bool MoveCarWhileRestoring = true;  ///< lifts and levels it
    bool SmoothMeshRestore = true;
    engine::Curve SmoothRestoreCurve{{{0, 0, -0.8f, -0.8f}, {1, 1, -1.4f, -1.4f}}};
    float SmoothRestoreSpeed = 2;  ///< 1/s

    std::vector<engine::Ref<engine::MeshRenderer>> IgnoreDeformMeshes;
    std::vector<engine::Ref<engine::MeshCollider>> IgnoreDeformColliders;
    std::vector<engine::Ref<engine::Transform>> IgnoreFindInChildsMeshesAndColliders;
    bool EnableLogAndGizmo = false;

    engine::CallbackList<const DamageData&> OnDamageAction;  ///< after every hit that did something

    engine::Vector3 CenterPoint() const { return GetTransform().TransformPoint(LocalCenterPoint); }

    void OnCollision(const engine::Collision& collision, bool fromStayCollistion) override;
    void AddDamageToQueue(const DamageData& data) { DamageQueue.push(data); }
    void ChecDamageQueue();
    void DoSetDamage(const DamageData& data);
    /// Writes the step's dents into the meshes, and its damage into the parts.
    void FinalizeDamage();

    /// Takes the place of a repair that is under way.
    void RestoreCar() override;
    void ForceRestoreCar();
    engine::Routine SmoothRestoreCar();
    /// The lift of the smooth repair.
    engine::Routine ChangeRigidbody();

    /// All but the ignore lists and the debugging switch.
    void CopySettings(const VehicleDamageController& other);
    /// Draws the latest contacts for one frame.
    void DrawGizmos() const;

    static void Describe(engine::Type<VehicleDamageController>& type);

protected:
    void Started() override;
    void PhysicsStep() override { ChecDamageQueue(); }
    void CollisionEntered(const engine::Collision& collision) override { OnCollision(collision, false); }
    void CollisionStayed(const engine::Collision& collision) override { OnCollision(collision, true); }

private:
    struct Blow;

    bool IsBelowIgnored(const engine::Transform& transform) const;
    void CollectMeshes();
    void FindCenter();
    float MassFactorOf(const engine::Collision& collision) const;
    void Dent(DamageMeshData& mesh, const Blow& blow) const;
    void DamageParts(const Blow& blow);
    void RestoreMeshes();
    void RestoreMoveables() const;
    void RestoreHealth() const;

    engine::Ref<engine::RigidBody> RB;
    float InitialMass = 0;
    engine::Vector3 LocalCenterPoint;
    std::vector<DamageMeshData> DamageableMeshes;
    std::vector<engine::Ref<DetachableObject>> DetachableObjects;
    std::vector<DamageableObjectData> DamageableObjects;
    std::vector<engine::Ref<MoveableDO>> MoveObjects;
    std::queue<DamageData> DamageQueue;
    bool _holdsBody = false;  ///< a repair made the body kinematic, and so may release it
    std::size_t CurrentGizmoIndex = 0;
    std::array<GizmoData, 20> GizmosData;
};

}  // namespace Rudvane
