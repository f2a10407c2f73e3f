#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A named switch with a wired event for each position.
struct StateInfo {
    std::string StateName;
    bool IsStateEnabled = false;
    engine::WiredEvent<> OnStateEnabled;
    engine::WiredEvent<> OnStateDisabled;

    /// Raises the event even when nothing changes.
    void SwitchState(bool enable);

    static void Describe(engine::Type<StateInfo>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
