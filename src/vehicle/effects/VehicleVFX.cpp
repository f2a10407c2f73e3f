/*
 * Gives a vehicle ground particles, tyre marks and collision particles. Each unpaused frame walks
 * the wheels, emits from the ground under them, and starts, moves or ends their marks. Marks go
 * round a cycle: ActiveTrails while a wheel slips, FadingTrails until they have faded, then
 * FreeTrails for reuse. Collisions come in by callback and share one cooldown. Created needs a
 * VehicleController above it and disables the component without one, as the frame step uses
 * Vehicle unchecked.
 */
#include "vehicle/effects/VehicleVFX.h"
#include "engine/content/ReferenceKind.h"

#include "engine/scene/LoadBudget.h"
#include "vehicle/core/Contacts.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/core/ground/GroundConfig.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(VehicleVFX);

namespace {

struct SharedEffects {
    Ref<Transform> EffectsHolder;  ///< of all vehicles; made anew in each scene
};

}  // namespace

void VehicleVFX::CollissionParticles::Describe(Type<CollissionParticles>& type) {
    type.Field("Particles", &CollissionParticles::Particles);
    type.Field("CollisionLayer", &CollissionParticles::CollisionLayer);
    type.Field("MinMagnitudeCollision", &CollissionParticles::MinMagnitudeCollision, ranges::Thresholds);
    type.Field("MaxMagnitudeCollision", &CollissionParticles::MaxMagnitudeCollision, ranges::Thresholds);
}

void VehicleVFX::Describe(Type<VehicleVFX>& type) {
    type.Field("MinTimeBetweenCollisions", &VehicleVFX::MinTimeBetweenCollisions, ranges::Durations);
    type.Field("DefaultCollisionParticles", &VehicleVFX::DefaultCollisionParticles);
    type.Field("CollisionParticlesList", &VehicleVFX::CollisionParticlesList);
    type.Field("TrailRef", &VehicleVFX::TrailRef).Kind(CopiedPiece);
}

void VehicleVFX::Created() {
    if (TrailRef) TrailRef->GetSceneObject().SetActive(false);
    Vehicle = FindInParents<VehicleController>();
    if (!Vehicle) return GiveUp();

    Vehicle->BeforeResetVehicleAction.Add({this, &VehicleVFX::ResetAllTrails});
    Vehicle->CollisionAction.Add({this, &VehicleVFX::PlayCollisionParticles});
    Vehicle->CollisionStayAction.Add({this, &VehicleVFX::CollisionStay});
    // A reference to the shared slot, so the holder made by the first vehicle is found by the next
    // ones.
    Ref<Transform>& holder = Service<SharedEffects>().EffectsHolder;
    if (!holder) holder = &SceneObject::Create("Effects Holder")->GetTransform();
    ParentForEffects =
        &SceneObject::Create(fmt::format("Effects for {}", Vehicle->ObjectName()), holder)->GetTransform();
}

void VehicleVFX::Destroyed() {
    // A run may use up many vehicles. Their marks may finish fading.
    if (ParentForEffects) engine::Destroy(&ParentForEffects->GetSceneObject(), TrailRef ? TrailRef->FadeTime : 0);
}

void VehicleVFX::GiveUp() {
    Log::Error("[{}] VehicleVFX without VehicleController in parent", ObjectName());
    SetEnabled(false);
}

void VehicleVFX::FrameStep() {
    if (Time::Delta() <= 0) return;  // particles would pile up while the game is paused
    FreeFadedTrails();
    const float chance = _random.Value();
    // Slot i belongs to wheel i; a null slot means that the wheel leaves no mark.
    ActiveTrails.resize(Vehicle->Wheels.size());
    for (std::size_t i = 0; i < ActiveTrails.size(); ++i) {
        const Ref<Wheel>& wheel = Vehicle->Wheels[i];
        if (!wheel) continue;
        const bool skids = wheel->HasForwardSlip() || wheel->HasSideSlip();
        if (!wheel->IsDead() && Vehicle->VehicleIsVisible()) EmitFromGround(*wheel, skids, chance);
        // Runs even for a dead wheel or an unseen vehicle, so that a mark under way is still
        // ended.
        UpdateTrail(*wheel, ActiveTrails[i], skids && wheel->IsGrounded() && !wheel->StopEmitFX());
    }
}

void VehicleVFX::EmitFromGround(const Wheel& wheel, bool skids, float chance) {
    const GroundConfig* ground = wheel.CurrentGroundConfig().get();
    if (!ground) return;
    const Ref<ParticleSystem>& particles = skids ? ground->SlipParticles : ground->IdleParticles;
    if (!particles) return;

    float strength = chance;
    if (ground->TemperatureDependent) strength *= wheel.WheelTemperature();
    if (ground->SpeedDependent) {
        // Circumference times turns per second, 2 * Pi * r * RPM / 60: a 0.3 m wheel at 1000 RPM
        // gives about 31.4 m/s. Taking the larger speed lets a wheel that spins on the spot count
        // as fast.
        const float treadSpeed = wheel.Radius() * Pi * wheel.RPM() / 30;
        strength *= EffectStrengthAt(std::max(Vehicle->CurrentSpeed(), treadSpeed));
    }
    // The particle starts under the hub at the height of the contact, and moves with the vehicle
    // plus the slip of the tyre. Its size has a floor of 1, while a low strength can still cut its
    // life to nothing.
    const WheelHit& hit = wheel.GetHit();
    const Vector3 hub = wheel.GetTransform().Position();
    particles->Emit({
        .Position = {hub.x, hit.Point.y, hub.z},
        .Velocity = Vehicle->RB()->Velocity() + hit.Sideways * hit.SidewaysSlip - hit.Forward * hit.ForwardSlip,
        .Size = std::max(strength * particles->StartSize, 1.0f),
        .Lifetime = strength * particles->StartLifetime,
        .Tint = particles->StartColor,
    });
}

void VehicleVFX::UpdateTrail(Wheel& wheel, Ref<TrailRenderer>& trail, bool hasSlip) {
    // The slot is emptied as its mark is let go, so the next slip starts a new mark instead of
    // dragging this one along.
    if (!hasSlip || !TrailRef || !wheel.WheelView) return SetTrailAsFree(std::exchange(trail, nullptr));

    // One radius down from the wheel's centre, then up by the offset: a radius of 0.35 and an
    // offset of 0.02 put the mark 0.33 below the centre.
    const Vector3 position =
        wheel.WheelView->Position() + wheel.GetTransform().Up() * (OffsetHitHeightForTrail - wheel.Radius());
    if (trail) return trail->GetTransform().SetPosition(position);
    trail = GetTrail(position);
    trail->GetTransform().SetParent(&wheel.GetTransform());
    trail->GetTransform().SetLocalRotation({});
}

Ref<TrailRenderer> VehicleVFX::GetTrail(Vector3 startPos) {
    if (FreeTrails.empty()) {
        // A mark lasts as long as its content says, so past the most the oldest fading one is taken early.
        if (MadeTrails < LoadBudget::MostTyreMarks || FadingTrails.empty()) {
            const LoadBudget::Asker asker(*this, "TrailRef");
            FreeTrails.push_back(Instantiate(TrailRef, ParentForEffects));
            ++MadeTrails;
        } else {
            FreeTrails.push_back(FadingTrails.front().Trail);
            FadingTrails.pop_front();
        }
    }
    const Ref<TrailRenderer> trail = FreeTrails.front();
    FreeTrails.pop_front();
    trail->GetTransform().SetPosition(startPos);
    trail->GetSceneObject().SetActive(true);
    // A mark taken while still fading holds old points, which would otherwise show again as part
    // of the new mark.
    trail->Clear();
    return trail;
}

void VehicleVFX::SetTrailAsFree(Ref<TrailRenderer> trail) {
    if (!trail) return;
    // Taken off the wheel, the mark stays behind while the wheel moves on. Let go at 10 s with a
    // fade of 5 s, it is free from 15 s on, unless GetTrail takes it earlier.
    trail->GetTransform().SetParent(ParentForEffects);
    FadingTrails.push_back({trail, Time::Now() + trail->FadeTime});
}

void VehicleVFX::FreeFadedTrails() {
    // Copies of one mark fade alike, so the first let go is the first faded.
    while (!FadingTrails.empty() && FadingTrails.front().Faded <= Time::Now()) {
        const Ref<TrailRenderer> trail = FadingTrails.front().Trail;
        FadingTrails.pop_front();
        if (!trail) continue;
        trail->Clear();
        trail->GetSceneObject().SetActive(false);
        FreeTrails.push_back(trail);
    }
}

// Called before the vehicle is reset, so that no mark stretches along a move made by the reset.
void VehicleVFX::ResetAllTrails() {
    for (Ref<TrailRenderer>& trail : ActiveTrails) SetTrailAsFree(std::exchange(trail, nullptr));
}

void VehicleVFX::CollisionStay(VehicleController& vehicle, const Collision& collision) {
    if (IsScrape(vehicle, collision)) PlayCollisionParticles(vehicle, collision);
}

void VehicleVFX::PlayCollisionParticles(VehicleController& vehicle, const Collision& collision) {
    // The magnitude below reads the first contact, so an empty list must stop here.
    if (!collision.Other || collision.Contacts().empty() || !vehicle.VehicleIsVisible()) return;
    if (Time::Now() - LastCollisionTime < MinTimeBetweenCollisions) return;
    LastCollisionTime = Time::Now();

    // Only the speed into the surface counts: sliding along a wall at 20 m/s while closing in at 2
    // m/s gives 2.
    const float magnitude = std::abs(Dot(collision.RelativeVelocity, collision.Contacts().front().Normal));
    const Ref<ParticleSystem> particles =
        GetParticlesForCollision(collision.Other->GetSceneObject().Layer(), magnitude);
    if (!particles) return;
    // One system serves all the contacts, so it is moved before each Play.
    for (const ContactPoint& contact : collision.Contacts()) {
        particles->GetTransform().SetPosition(contact.Point);
        particles->Play();
    }
}

// The first rule that fits wins, so order matters where ranges overlap. The lower end is included
// and the upper is not: with 0 to 5 and 5 to 20 on the same layer, a magnitude of 5 takes the
// second rule.
Ref<ParticleSystem> VehicleVFX::GetParticlesForCollision(int layer, float magnitude) const {
    for (const CollissionParticles& rule : CollisionParticlesList) {
        const bool inRange = rule.MinMagnitudeCollision <= magnitude && magnitude < rule.MaxMagnitudeCollision;
        if (inRange && rule.CollisionLayer.Contains(layer)) return rule.Particles;
    }
    return DefaultCollisionParticles;
}

}  // namespace Rudvane
