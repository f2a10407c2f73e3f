#pragma once

#include "utils/sensing/EnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Raises wired events for the colliders that enter and leave its trigger and pass its filter.
class TriggerEnterExitEvents : public EnterExitEvents {
public:
    engine::WiredEvent<engine::Ref<engine::Collider>> OnTargetEnterEvent;
    engine::WiredEvent<engine::Ref<engine::Collider>> OnTargetExitEvent;

    static void Describe(engine::Type<TriggerEnterExitEvents>& type);

protected:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
