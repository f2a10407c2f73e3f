/*
 * Shows a glass part as broken when it dies, by swapping one material or, without a broken
 * material, by hiding the renderer, and sets off shards and sound. InitDamageObject has to run
 * first, since it finds the renderer and the sound source that DoDeath uses. RestoreObject undoes
 * the change from the saved material.
 */
#include "vehicle/damage/GlassDO.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using engine::Ref;

ENGINE_REGISTER(GlassDO);

void GlassDO::Describe(engine::Type<GlassDO>& type) {
    type.Extends<DamageableObject>();
    type.Field("BrokenGlassMaterial", &GlassDO::BrokenGlassMaterial);
    type.Field("ShardsParticles", &GlassDO::ShardsParticles);
    type.Field("GlassMaterialIndex", &GlassDO::GlassMaterialIndex, engine::ValueRange{0, MostMaterials - 1});
    type.Field("SoundShardsType", &GlassDO::SoundShardsType);
}

void GlassDO::InitDamageObject() {
    if (IsInited()) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->GetSceneObject().SetActive(false);
    if (const Ref<CarController> car = FindInParents<CarController>()) VehicleSFX = car->VehicleSFX();
    Renderer = Find<engine::Renderer>();
    if (Renderer) DefaultGlassMaterial = Renderer->SharedMaterial(GlassMaterialIndex);
}

void GlassDO::DoDeath() {
    if (Renderer && BrokenGlassMaterial) {
        // Saved only if nothing is saved yet: a second death before a restore would otherwise keep
        // the broken material as the one to put back.
        if (!_replacedMaterial) _replacedMaterial = Renderer->SharedMaterial(GlassMaterialIndex);
        ShowMaterial(BrokenGlassMaterial);
    } else if (Renderer) {
        Renderer->SetEnabled(false);
    }
    if (ShardsParticles) {
        ShardsParticles->GetSceneObject().SetActive(true);
        ShardsParticles->Play();
    }
    if (VehicleSFX) VehicleSFX->PlayGlassShards(SoundShardsType, GetTransform().Position());
}

void GlassDO::RestoreObject() {
    DamageableObject::RestoreObject();
    // Emptying the saved slot lets the next death save whatever material is in place by then.
    if (const auto material = std::exchange(_replacedMaterial, std::nullopt)) ShowMaterial(*material);
    if (Renderer && !BrokenGlassMaterial) Renderer->SetEnabled(true);
    if (ShardsParticles) ShardsParticles->GetSceneObject().SetActive(false);
}

void GlassDO::ShowMaterial(Ref<engine::Material> material) {
    if (Renderer) Renderer->SetMaterial(material, GlassMaterialIndex);
}

}  // namespace Rudvane
