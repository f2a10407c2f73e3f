#pragma once

#include "vehicle/core/VehicleParts.h"
#include "vehicle/damage/DamageableObject.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace Rudvane {

/// Glass that cracks or vanishes when it dies. It touches only its own slot, as the others may be repainted.
class GlassDO : public DamageableObject {
public:
    engine::Ref<engine::Material> BrokenGlassMaterial;  ///< without one, broken glass is hidden
    engine::Ref<engine::ParticleSystem> ShardsParticles;
    /// Places in the renderer's material list that may be named: one far out would have it grow to reach it.
    static constexpr int MostMaterials = 64;
    int GlassMaterialIndex = 0;
    GlassShardsType SoundShardsType = GlassShardsType::None;

    void InitDamageObject() override;
    void RestoreObject() override;

    static void Describe(engine::Type<GlassDO>& type);

protected:
    void DoDeath() override;
    void ShowMaterial(engine::Ref<engine::Material> material);

    engine::Ref<engine::Renderer> Renderer;
    engine::Ref<engine::Material> DefaultGlassMaterial;  ///< the one it had at creation

private:
    engine::Ref<IVehicleSFX> VehicleSFX;
    std::optional<engine::Ref<engine::Material>> _replacedMaterial;  ///< set while the broken one shows
};

}  // namespace Rudvane
