/*
 * Resolves a collider to its target. A target on the collider's own object wins over the one on
 * the body, and null comes back when neither has one.
 */
#include "kit/damage/IDamagable.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

Ref<IDamagable> FindDamagable(Ref<Collider> collider) {
    if (!collider) return nullptr;
    if (const Ref<IDamagable> own = collider->Find<IDamagable>()) return own;
    const Ref<RigidBody> body = collider->Body();
    return body ? body->Find<IDamagable>() : nullptr;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
