/*
 * Registers the fields of the plain and the explosive projectile definition, with limits on the
 * mass and the blast radius.
 */
#include "kit/weapons/ProjectileInfo.h"

#include "kit/weapons/Projectile.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Projectiles {

using namespace engine;

void ProjectileInfo::Describe(Type<ProjectileInfo>& type) {
    type.Extends<ItemInfo>();
    // The kind asks for a template that carries a Projectile, because the weapon's pool looks for
    // that component on the copies it makes.
    type.Field("_template", &ProjectileInfo::_template).Kind(Inventory::Projectiles::ProjectileTemplate);
    type.Field("_lifeTime", &ProjectileInfo::_lifeTime);
    type.Field("_useGravity", &ProjectileInfo::_useGravity);
    // kg: the body must weigh something.
    type.Field("_mass", &ProjectileInfo::_mass, ValueRange{0.001, ranges::Masses.High});
    type.Field("_constraints", &ProjectileInfo::_constraints);
}
ENGINE_REGISTER(ProjectileInfo);

void ExplodableProjectileInfo::Describe(Type<ExplodableProjectileInfo>& type) {
    // Brings in the fields above, so an explosive definition also sets its template, life time and
    // body.
    type.Extends<ProjectileInfo>();
    type.Field("_explosionRadius", &ExplodableProjectileInfo::_explosionRadius, ranges::Sizes);
    type.Field("_explosionDelay", &ExplodableProjectileInfo::_explosionDelay);
    type.Field("_startCountingOnStart", &ExplodableProjectileInfo::_startCountingOnStart);
}
ENGINE_REGISTER(ExplodableProjectileInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Projectiles
