#pragma once

#include "kit/damage/DamagerInfo.h"
#include "kit/damage/Effects.h"
#include "utils/helpers/TagPair.h"
#include "utils/sensing/ColliderChecker.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// A blast that weakens with distance and is stopped by obstacles.
class Explodable : public engine::Component {
public:
    bool ExplodeOnStart = false;
    Raycaster TargetRaycaster;  ///< finds what the blast reaches; its radius is the blast's
    Utils::ColliderChecker ColliderChecker;
    Raycaster ObstacleRaycaster;  ///< aimed anew for each target; its mask must leave the targets out
    std::vector<TagPair<engine::Vector3>> ObstacleTargetOffsets;  ///< added to the point that is aimed at
    bool AffectEvenly = true;  ///< a target's colliders share one hit, instead of taking one each
    bool DestroySelf = false;
    Damagables::DamagerInfo DamagerInfo;
    bool ConsiderRadius = true;
    bool ExplodeFromTransformPivotPoint = true;

    /// For each collider that was reached: its target, the hit and the multiplier.
    engine::WiredEvent<engine::Ref<IDamagable>, const DamageInfo&, float> OnDamage;

    /// Ignored during its own blast, so that a chain cannot come back to it.
    void Explode();
    /// The position counts only for a query with a vector origin, and without `ExplodeFromTransformPivotPoint`.
    void Explode(engine::Vector3 position);

    static void Describe(engine::Type<Explodable>& type);

protected:
    void Started() override;
    void Destroyed() override { Discard(_explosionFX); }

private:
    struct Affected {
        engine::Ref<IDamagable> Target;
        float Multiplier = 1;
        engine::Vector3 Direction;
        engine::Vector3 Position;
    };

    std::vector<Affected> FindAffected(engine::Vector3 origin);
    bool IsBlocked(const engine::Collider& target, engine::Vector3 origin, float radius);
    void Hurt(const std::vector<Affected>& affected);

    Effect _explosionFX;
    bool _isExploding = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
