/*
 * Sets a named switch and raises the wired event that belongs to its new position.
 */
#include "utils/relays/StateInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void StateInfo::Describe(engine::Type<StateInfo>& type) {
    type.Field("StateName", &StateInfo::StateName);
    type.Field("IsStateEnabled", &StateInfo::IsStateEnabled);
    type.Field("OnStateEnabled", &StateInfo::OnStateEnabled);
    type.Field("OnStateDisabled", &StateInfo::OnStateDisabled);
}

void StateInfo::SwitchState(bool enable) {
    // Stored before the event is raised, so a listener that reads the flag sees the new position.
    IsStateEnabled = enable;
    (enable ? OnStateEnabled : OnStateDisabled).Invoke();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
