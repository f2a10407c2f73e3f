/*
 * Turns trigger callbacks into wired events. The inherited Enter and Exit are given the collider
 * first, and the event is raised, with that collider as its argument, only if they return true.
 */
#include "utils/sensing/TriggerEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void TriggerEnterExitEvents::Describe(Type<TriggerEnterExitEvents>& type) {
    type.Extends<EnterExitEvents>();
    type.Field("OnTargetEnterEvent", &TriggerEnterExitEvents::OnTargetEnterEvent);
    type.Field("OnTargetExitEvent", &TriggerEnterExitEvents::OnTargetExitEvent);
}
ENGINE_REGISTER(TriggerEnterExitEvents);

void TriggerEnterExitEvents::TriggerEntered(Collider& other) {
    if (Enter(other)) OnTargetEnterEvent.Invoke(&other);
}

void TriggerEnterExitEvents::TriggerExited(Collider& other) {
    if (Exit(other)) OnTargetExitEvent.Invoke(&other);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
