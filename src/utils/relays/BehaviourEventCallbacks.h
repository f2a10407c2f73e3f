#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Relays a component's moments to wired events. The three recurring ones go on while it is merely disabled.
class BehaviourEventCallbacks : public engine::Component {
public:
    engine::WiredEvent<> _onAwake;
    engine::WiredEvent<> _onStart;
    engine::WiredEvent<> _onEnable;
    engine::WiredEvent<> _onDisable;
    engine::WiredEvent<> _onUpdate;
    engine::WiredEvent<> _onFixedUpdate;
    engine::WiredEvent<> _onLateUpdate;
    engine::WiredEvent<> _onDestroy;

    static void Describe(engine::Type<BehaviourEventCallbacks>& type);

protected:
    void Created() override;
    void Started() override { _onStart.Invoke(); }
    void Enabled() override { _onEnable.Invoke(); }
    void Disabled() override { _onDisable.Invoke(); }
    void Destroyed() override { _onDestroy.Invoke(); }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
