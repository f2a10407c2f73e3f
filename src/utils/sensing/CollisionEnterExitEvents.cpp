/*
 * Relays physical contacts to wired events for the beginning and the end of a touch. The inherited
 * Enter and Exit decide whether a contact is reported. A reported one raises two events in turn,
 * first with the whole collision and then with just the other collider.
 */
#include "utils/sensing/CollisionEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void CollisionEnterExitEvents::Describe(Type<CollisionEnterExitEvents>& type) {
    type.Extends<EnterExitEvents>();
    type.Field("OnTargetEnterEvent", &CollisionEnterExitEvents::OnTargetEnterEvent);
    type.Field("OnTargetColliderEnterEvent", &CollisionEnterExitEvents::OnTargetColliderEnterEvent);
    type.Field("OnTargetExitEvent", &CollisionEnterExitEvents::OnTargetExitEvent);
    type.Field("OnTargetColliderExitEvent", &CollisionEnterExitEvents::OnTargetColliderExitEvent);
}
ENGINE_REGISTER(CollisionEnterExitEvents);

void CollisionEnterExitEvents::CollisionEntered(const Collision& collision) {
    // Both events depend on this one answer, so they are raised together or not at all.
    if (!Enter(*collision.Other)) return;
    OnTargetEnterEvent.Invoke(collision);
    OnTargetColliderEnterEvent.Invoke(collision.Other);
}

void CollisionEnterExitEvents::CollisionExited(const Collision& collision) {
    if (!Exit(*collision.Other)) return;
    OnTargetExitEvent.Invoke(collision);
    OnTargetColliderExitEvent.Invoke(collision.Other);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
