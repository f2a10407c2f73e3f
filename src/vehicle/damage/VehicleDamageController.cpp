/*
 * Spreads the force of a vehicle's contacts over its meshes and parts. Started gathers these and
 * averages the vertices into a centre. OnCollision then cuts a collision into queued hits, and
 * ChecDamageQueue takes a limited number per call through DoSetDamage, which turns each into a
 * Blow that weakens with distance. FinalizeDamage ends the batch by rebuilding dented meshes and
 * passing on the collected part damage, so a direct call of DoSetDamage needs it afterwards. New
 * collisions are worked off at once, lasting ones in the physics step.
 */
#include "vehicle/damage/VehicleDamageController.h"

#include <algorithm>

#include "engine/math/Noise.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/MoveableDO.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float ImpulseScale = 0.001f;
constexpr float LightMassRatio = 0.1f;
constexpr float LeastSquareness = 0.02f;

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const Ref<T>& wanted) {
    return std::ranges::find(list, wanted) != list.end();
}

}  // namespace

/// A hit as it spreads through the vehicle.
struct VehicleDamageController::Blow {
    Vector3 Point;
    Vector3 Push;  ///< m that it moves what lies at its centre
    float Harm;    ///< the damage there
    float Share;   ///< of its collision
    float Reach;   ///< m
    // Held by reference, so a Blow must not outlive the controller's curve; DoSetDamage makes it
    // as a local.
    const Curve& Falloff;

    /// None beyond its reach.
    std::optional<float> StrengthAt(Vector3 offset) const {
        const float squared = offset.LengthSquared();
        // The curve is read at the squared share of the reach, which saves a square root: halfway
        // out it is read at 0.25. A reach of 0 gives no strength, and so never divides by zero.
        return squared < Reach * Reach ? std::optional(Falloff.Evaluate(squared / (Reach * Reach))) : std::nullopt;
    }

    std::optional<float> StrengthAt(const Ref<DamageableObject>& part) const {
        if (!part || part->IsDead()) return std::nullopt;
        return StrengthAt(part->GetTransform().TransformPoint(part->LocalCenterPoint()) - Point);
    }
};

void DamageableObjectData::ApplyDamage() {
    // Taking the value resets it to 0, so the next batch starts its own maximum and no damage is
    // applied twice.
    if (const float damage = std::exchange(Damage, 0); damage > 0 && DamageableObject)
        DamageableObject->SetDamage(damage);
}

void VehicleDamageController::Describe(Type<VehicleDamageController>& type) {
    using Self = VehicleDamageController;
    type.Field("DamageFactor", &Self::DamageFactor, ranges::Factors);
    // The reach of a dent is the hardest hit's, scaled by the share of it that a hit comes to.
    type.Field("MaxCollisionMagnitude", &Self::MaxCollisionMagnitude, ValueRange{0.1, ranges::Speeds.High});
    type.Field("MaxImpulseMagnitude", &Self::MaxImpulseMagnitude, ranges::Forces);
    type.Field("MaxDeformRadiusInMaxMag", &Self::MaxDeformRadiusInMaxMag, ranges::Sizes);
    type.Field("DeformMultiplier", &Self::DeformMultiplier, ranges::Factors);
    type.Field("DamageDistanceCurve", &Self::DamageDistanceCurve, ranges::Factors);
    type.Field("MaxContactPoints", &Self::MaxContactPoints, engine::ranges::Counts);
    type.Field("MaxDamageQueueCount", &Self::MaxDamageQueueCount, engine::ranges::Counts);
    type.Field("UseNoise", &Self::UseNoise);
    type.Field("NoiseSize", &Self::NoiseSize, engine::ranges::Counts);
    type.Field("CalculateNormals", &Self::CalculateNormals);
    type.Field("MoveCarWhileRestoring", &Self::MoveCarWhileRestoring);
    type.Field("SmoothMeshRestore", &Self::SmoothMeshRestore);
    type.Field("SmoothRestoreCurve", &Self::SmoothRestoreCurve, ranges::Shares);
    // At 0 a smooth restore would never end.
    type.Field("SmoothRestoreSpeed", &Self::SmoothRestoreSpeed, ValueRange{0.01, ranges::Factors.High});
    // The three ignore lists are read only by CollectMeshes as the component starts, so later
    // changes to them have no effect.
    type.Field("IgnoreDeformMeshes", &Self::IgnoreDeformMeshes);
    type.Field("IgnoreDeformColliders", &Self::IgnoreDeformColliders);
    type.Field("IgnoreFindInChildsMeshesAndColliders", &Self::IgnoreFindInChildsMeshesAndColliders);
    type.Field("EnableLogAndGizmo", &Self::EnableLogAndGizmo);
    type.Operation("RestoreCar", &Self::RestoreCar);
    type.Operation("DrawGizmos", &Self::DrawGizmos);
}
ENGINE_REGISTER(VehicleDamageController);

void VehicleDamageController::Started() {
    RB = Find<RigidBody>();
    // Taken before loose parts subtract their mass, as repairs set the body back to this value.
    InitialMass = RB->Mass();
    CollectMeshes();
    // Needs the vertices that CollectMeshes has just gathered.
    FindCenter();
    DetachableObjects = FindAllInChildren<DetachableObject>();
    // Unlike the other lists this one includes inactive parts. An active MoveableDO is in the
    // damage list as well, and so is both moved and harmed.
    MoveObjects = FindAllInChildren<MoveableDO>(Inactive::Include);
    for (const Ref<DamageableObject>& part : FindAllInChildren<DamageableObject>()) DamageableObjects.push_back({part});
}

bool VehicleDamageController::IsBelowIgnored(const Transform& transform) const {
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, [&transform](const Ref<Transform>& ignored) {
        // An ignored transform shields what lies below it, but not itself.
        return ignored && ignored != &transform && transform.IsWithin(*ignored);
    });
}

void VehicleDamageController::CollectMeshes() {
    // Colliders that need no further handling: first the ignored ones, then those paired with a
    // renderer. A renderer that is skipped settles nothing, so the second loop may still take up
    // its collider.
    std::vector<Ref<MeshCollider>> settled = IgnoreDeformColliders;
    for (const Ref<MeshRenderer>& renderer : FindAllInChildren<MeshRenderer>()) {
        if (!renderer->SharedMesh() || Holds(IgnoreDeformMeshes, renderer) || IsBelowIgnored(renderer->GetTransform()))
            continue;
        Ref<MeshCollider> collider = renderer->Find<MeshCollider>();
        if (Holds(settled, collider)) collider = nullptr;
        DamageableMeshes.emplace_back(&renderer->GetTransform(), renderer->OwnMesh(), collider);
        if (!collider) continue;
        // Renderer and collider share one mesh, so a dent changes the shape seen and the shape hit
        // together.
        collider->SetMesh(renderer->OwnMesh());
        settled.push_back(collider);
    }
    if (DamageableMeshes.empty())
        Log::Error("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");

    for (const Ref<MeshCollider>& collider : FindAllInChildren<MeshCollider>()) {
        if (!collider->GetMesh() || Holds(settled, collider) || IsBelowIgnored(collider->GetTransform())) continue;
        // A collider without a renderer dents a copy, which leaves the mesh it was given unchanged
        // for other users.
        DamageableMeshes.emplace_back(&collider->GetTransform(), collider->GetMesh()->Copy(this), collider);
    }
}

// The mean of all vertices in the vehicle's space, so finely divided meshes weigh more. Without
// vertices the centre keeps its value and nothing is divided by zero.
void VehicleDamageController::FindCenter() {
    Vector3 sum;
    std::size_t count = 0;
    for (const DamageMeshData& mesh : DamageableMeshes) {
        for (const Vector3 vertex : mesh.Verts)
            sum += GetTransform().InverseTransformPoint(mesh.Transform->TransformPoint(vertex));
        count += mesh.Verts.size();
    }
    if (count > 0) LocalCenterPoint = sum / static_cast<float>(count);
}

float VehicleDamageController::MassFactorOf(const Collision& collision) const {
    if (!collision.OtherBody || collision.OtherBody->IsKinematic()) return 1;
    const float ratio = Clamp01(collision.OtherBody->Mass() / RB->Mass());
    // A body of 60 kg against a vehicle of 1500 kg has a ratio of 0.04 and so a factor of 0.2.
    // Above a tenth of the vehicle's mass a body counts in full.
    return ratio <= LightMassRatio ? std::sqrt(ratio) : 1;
}

void VehicleDamageController::OnCollision(const Collision& collision, bool fromStayCollistion) {
    if (DamageableMeshes.empty() || std::ssize(DamageQueue) > MaxDamageQueueCount) return;
    const Vector3 impulse = ClampLength(collision.Impulse * ImpulseScale, MaxImpulseMagnitude);
    const float speed = collision.RelativeVelocity.Length();
    // In a lasting contact the bodies may hardly move against each other while the load is great,
    // so the impulse stands in for the speed when it is the larger number. An impulse of 8000 N s
    // counts as 8, and outweighs a speed of 2 m/s.
    const bool crushing = fromStayCollistion && impulse.Length() >= speed;
    const float magnitude = crushing ? impulse.Length() : speed;
    if (!(magnitude * DamageFactor > 1)) return;

    // With no points to use the loop does not run, so the share 1 / count is never worked out for
    // 0.
    const int count = std::clamp(MaxContactPoints, 0, collision.PointCount);
    for (const ContactPoint& contact : collision.Contacts().first(count)) {
        DamageData hit{contact.Point, crushing ? impulse : collision.RelativeVelocity,
                       crushing ? impulse.Normalized() : contact.Normal, MassFactorOf(collision),
                       1 / static_cast<float>(count)};
        // A lasting contact's force that points away from the centre is turned round to push
        // inward. The normal turns with it, because DoSetDamage needs the sign of their dot
        // product kept.
        if (fromStayCollistion && Dot(hit.DamageForce, contact.Point - CenterPoint()) > 0) {
            hit.DamageForce = -hit.DamageForce;
            hit.SurfaceNormal = -hit.SurfaceNormal;
        }
        AddDamageToQueue(hit);
        if (!EnableLogAndGizmo) continue;
        CurrentGizmoIndex = (CurrentGizmoIndex + 1) % GizmosData.size();
        GizmosData[CurrentGizmoIndex] = {hit.DamagePoint, hit.SurfaceNormal, hit.DamageForce};
    }
    if (EnableLogAndGizmo) Log::Info("{} {}", crushing ? "impuls" : "relativeVelocity", magnitude);
    if (!fromStayCollistion) ChecDamageQueue();
}

void VehicleDamageController::ChecDamageQueue() {
    if (DamageQueue.empty()) return;
    for (int applied = 0; applied < MaxContactPoints && !DamageQueue.empty(); ++applied) {
        // Copied, because pop destroys the element that front refers to. Hits beyond the limit
        // stay queued for later calls.
        const DamageData hit = DamageQueue.front();
        DamageQueue.pop();
        DoSetDamage(hit);
    }
    FinalizeDamage();
}

void VehicleDamageController::DoSetDamage(const DamageData& data) {
    const Vector3 force = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const Vector3 direction = force.Normalized();
    const Vector3 inward = (CenterPoint() - data.DamagePoint).Normalized();
    // Runs from 0 for a hit along the surface to 0.6 for one straight along the normal towards the
    // centre; one at right angles to the inward direction gets at most 0.3.
    const float squareness = Clamp01(Dot(data.SurfaceNormal, direction)) * (Dot(direction, inward) + 1) * 0.3f;
    if (DamageableMeshes.empty() || squareness <= LeastSquareness) return;

    const float strength = force.Length() * DamageFactor * data.MassFactor;
    // With the default settings, a square hit at 25 m/s by something heavy has a strength of 25, a
    // harm of 15, a push of 0.045 m and a reach of 1.5 m.
    const Blow blow{.Point = data.DamagePoint,
                    .Push = force * (DamageFactor * squareness * 0.01f * DeformMultiplier),
                    .Harm = strength * squareness,
                    .Share = data.DamageMultiplier,
                    .Reach = MaxDeformRadiusInMaxMag * strength / MaxCollisionMagnitude,
                    .Falloff = DamageDistanceCurve};
    for (DamageMeshData& mesh : DamageableMeshes) Dent(mesh, blow);
    DamageParts(blow);
    OnDamageAction.Invoke(data);
}

void VehicleDamageController::Dent(DamageMeshData& mesh, const Blow& blow) const {
    if (!mesh.Exists()) return;
    const Vector3 point = mesh.Transform->InverseTransformPoint(blow.Point);
    const Bounds& bounds = mesh.Mesh->LocalBounds();
    // A cheap test before the loop over the vertices: the mesh's box, grown by half the reach on
    // each side, must hold the point.
    if (!Bounds{bounds.Center, bounds.Extents + Vector3::One * (blow.Reach / 2)}.Contains(point)) return;

    const Vector3 push = mesh.Transform->InverseTransformDirection(blow.Push);
    const auto frequency = static_cast<float>(NoiseSize);
    for (Vector3& vertex : mesh.Verts) {
        const std::optional<float> strength = blow.StrengthAt(vertex - point);
        if (!strength) continue;
        // The noise is sampled where the vertex lies before this push. A sample of 0.5 leaves the
        // push as it is, and others make the dent uneven.
        vertex += push * (*strength * (UseNoise ? PerlinNoise(frequency * vertex.x, frequency * vertex.y) + 0.5f : 1));
        mesh.Damaged = true;
    }
}

void VehicleDamageController::DamageParts(const Blow& blow) {
    for (DamageableObjectData& part : DamageableObjects) {
        // Only the worst hit of a batch counts: damage of 4 and then 7 leaves 7, which
        // FinalizeDamage hands to the part.
        if (const auto strength = blow.StrengthAt(part.DamageableObject))
            part.TrySetMaxDamage(blow.Harm * *strength * blow.Share);
    }
    for (const Ref<MoveableDO>& part : MoveObjects) {
        // Shifts take effect at once and add up over the hits, while health damage waits. A
        // missing or dead part yields no strength.
        if (const auto strength = blow.StrengthAt(part)) {
            part->MoveObject(part->GetTransform().InverseTransformDirection(blow.Push) * *strength);
        }
    }
    for (const Ref<DetachableObject>& part : DetachableObjects) {
        if (!part) continue;
        const Vector3 point = part->GetTransform().InverseTransformPoint(blow.Point);
        for (const Vector3 checkPoint : part->DamageCheckPoints) {
            // Each check point within reach reports by itself, so one blow may call this several
            // times for a part.
            if (const auto strength = blow.StrengthAt(checkPoint - point)) part->SetDamageForce(blow.Harm * *strength);
        }
    }
}

void VehicleDamageController::FinalizeDamage() {
    for (DamageMeshData& mesh : DamageableMeshes) {
        // Done once after the whole batch, so a mesh struck by three hits is rebuilt once.
        if (mesh.Damaged) mesh.Rebuild(CalculateNormals);
    }
    for (DamageableObjectData& part : DamageableObjects) part.ApplyDamage();
}

// A new setting has to be added here by hand, or the copy keeps its own value.
void VehicleDamageController::CopySettings(const VehicleDamageController& other) {
    DamageFactor = other.DamageFactor;
    MaxCollisionMagnitude = other.MaxCollisionMagnitude;
    MaxImpulseMagnitude = other.MaxImpulseMagnitude;
    MaxDeformRadiusInMaxMag = other.MaxDeformRadiusInMaxMag;
    DeformMultiplier = other.DeformMultiplier;
    DamageDistanceCurve = other.DamageDistanceCurve;
    MaxContactPoints = other.MaxContactPoints;
    MaxDamageQueueCount = other.MaxDamageQueueCount;
    UseNoise = other.UseNoise;
    NoiseSize = other.NoiseSize;
    CalculateNormals = other.CalculateNormals;
    MoveCarWhileRestoring = other.MoveCarWhileRestoring;
    SmoothMeshRestore = other.SmoothMeshRestore;
    SmoothRestoreCurve = other.SmoothRestoreCurve;
    SmoothRestoreSpeed = other.SmoothRestoreSpeed;
}

void VehicleDamageController::DrawGizmos() const {
    if (!EnableLogAndGizmo) return;
    for (const auto& [point, normal, force] : GizmosData) {
        DebugDraw::Sphere(point, 0.1f, Color::Red);
        DebugDraw::Line(point, point + normal, Color::Yellow);
        DebugDraw::Line(point, point + force * 0.1f, Color::Blue);
    }
}

}  // namespace Rudvane
