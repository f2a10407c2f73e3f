/*
 * Adds engine effects to the wheel and collision effects of its base class. Created ties back
 * fire, engine start and engine health to callbacks, while exhaust under load and boost are
 * checked in each frame. Particles go out one at a time through EmitOneEach; the smoke objects are
 * switched on and off by ShowSmoke.
 */
#include "vehicle/effects/CarVFX.h"

#include "vehicle/damage/DamageableObject.h"

namespace Rudvane {

using namespace engine;

namespace {

void EmitOneEach(const CarVFX::Emitters& emitters) {
    // The base step's pause check returns only from the base step, so the emissions here need
    // their own.
    if (Time::Delta() <= 0) return;
    for (const Ref<ParticleSystem>& emitter : emitters) {
        if (emitter) emitter->Emit(1);
    }
}

void Show(const Ref<ParticleSystem>& smoke, bool shown) {
    if (smoke) smoke->GetSceneObject().SetActive(shown);
}

}  // namespace

ENGINE_REGISTER(CarVFX);

void CarVFX::Describe(Type<CarVFX>& type) {
    type.Extends<VehicleVFX>();
    type.Field("ExhaustParticles", &CarVFX::ExhaustParticles);
    type.Field("BackFireParticles", &CarVFX::BackFireParticles);
    type.Field("BoostParticles", &CarVFX::BoostParticles);
    type.Field("EngineHealth75Particles", &CarVFX::EngineHealth75Particles);
    type.Field("EngineHealth50Particles", &CarVFX::EngineHealth50Particles);
    type.Field("EngineHealth25Particles", &CarVFX::EngineHealth25Particles);
}

void CarVFX::Created() {
    VehicleVFX::Created();
    // The base has already reported the missing vehicle and disabled the component.
    if (!Vehicle) return;
    Car = Vehicle.As<CarController>();
    if (!Car) return GiveUp();

    ShowSmoke(1);
    if (const Ref<DamageableObject> block = Car->EngineDamageableObject) {
        block->OnChangeHealthAction.Add({this, [this, block](float) { ShowSmoke(block->HealthPercent()); }});
    }
    Car->BackFireAction.Add({this, [this] { EmitOneEach(BackFireParticles); }});
    Car->OnStartEngineAction.Add({this, [this](float seconds) { StartRoutine(PuffWhileStarting(seconds)); }});
}

void CarVFX::FrameStep() {
    constexpr float MinLoad = 0.1f;
    VehicleVFX::FrameStep();
    if (Car->EngineLoad() >= MinLoad) EmitOneEach(ExhaustParticles);
    if (Car->InBoost() && Car->CurrentAcceleration() > 0) EmitOneEach(BoostParticles);
}

// Health is a fraction of 1. At 0.6 only the first smoke shows; at 0.2 the second and third show
// together.
void CarVFX::ShowSmoke(float health) {
    Show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
    Show(EngineHealth50Particles, health <= 0.5f);
    Show(EngineHealth25Particles, health <= 0.25f);
}

Routine CarVFX::PuffWhileStarting(float seconds) {
    co_await WaitSeconds(seconds / 2);
    // With a start of 2 s, this adds nothing in the first second, then one puff per emitter in
    // each frame of the second.
    for (float left = seconds / 2; left > 0; left -= Time::Delta()) {
        EmitOneEach(ExhaustParticles);
        co_await NextFrame();
    }
}

}  // namespace Rudvane
