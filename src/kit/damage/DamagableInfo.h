#pragma once

#include "kit/attributes/Attributes.h"
#include "kit/damage/DamageInfo.h"
#include "utils/helpers/TagPair.h"

namespace engine {
class RigidBody;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// How one target takes hits. Each list of tag pairs replaces its plain value for damagers with such a tag.
class DamagableInfo : public engine::Lifeline {
public:
    using ByTag = std::vector<TagPair<float>>;

    bool IsInvincible = false;
    float MinValueToDamage = 0;  ///< after the multiplier
    ByTag MinValueToDamageTags;
    engine::Ref<World::Attributes> Attributes;  ///< holds the health

    bool PushOnDamage = false;
    float MinForceToPush = 0;  ///< after the multiplier
    ByTag MinForceToPushTags;
    engine::Ref<engine::RigidBody> Rigidbody;

    float DamageValueMultiplier = 1;
    float DamageForceMultiplier = 1;
    float DamageDurationMultiplier = 1;
    ByTag DamageValueMultiplierOverridesByTag;
    ByTag DamageForceMultiplierOverridesByTag;
    ByTag DamageDurationMultiplierOverridesTag;

    engine::WiredEvent<const DamageInfo&> OnPreDamage;   ///< the hit as received
    engine::WiredEvent<const DamageInfo&> OnPostDamage;  ///< the hit as applied
    engine::WiredEvent<float> OnHealthAdd;
    engine::WiredEvent<> OnDeath;

    // Both are infinite for an invincible target.
    float MaxHealth() const;
    float Health() const;

    void Damage(DamageInfo& info);
    /// A hit of the present health. The multiplier, the minimum and a shield apply, so the target may survive it.
    void Kill();
    void AddHealth(float healthValue);
    /// Raises `OnDeath`, and keeps the hit that is being taken from raising it again.
    void ReportDeath();

    float GetDamageValueMultiplied(const DamageInfo& info) const;
    engine::Vector3 GetDamageForceMultiplied(const DamageInfo& info) const;
    /// The multiplied duration itself.
    double GetDamageDurationMultiplier(const DamageInfo& info) const;
    /// Repeats the hit at once, and in every frame of its duration.
    engine::Routine DamageDurationRoutine(DamageInfo info);

    static void Describe(engine::Type<DamagableInfo>& type);

private:
    void LoseHealth(float loss);

    int _deathsReported = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
