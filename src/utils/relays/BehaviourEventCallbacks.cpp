/*
 * Forwards the moments of a component's life to wired events. Creation raises its own event and
 * sets up the three recurring relays, while the overrides in the class body raise the remaining
 * events directly.
 */
#include "utils/relays/BehaviourEventCallbacks.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void BehaviourEventCallbacks::Describe(engine::Type<BehaviourEventCallbacks>& type) {
    type.Field("_onAwake", &BehaviourEventCallbacks::_onAwake);
    type.Field("_onStart", &BehaviourEventCallbacks::_onStart);
    type.Field("_onEnable", &BehaviourEventCallbacks::_onEnable);
    type.Field("_onDisable", &BehaviourEventCallbacks::_onDisable);
    type.Field("_onUpdate", &BehaviourEventCallbacks::_onUpdate);
    type.Field("_onFixedUpdate", &BehaviourEventCallbacks::_onFixedUpdate);
    type.Field("_onLateUpdate", &BehaviourEventCallbacks::_onLateUpdate);
    type.Field("_onDestroy", &BehaviourEventCallbacks::_onDestroy);
}
ENGINE_REGISTER(BehaviourEventCallbacks);

void BehaviourEventCallbacks::Created() {
    // Raised ahead of the subscriptions, so what is wired here has run before this component can
    // relay its first frame or physics step.
    _onAwake.Invoke();
    Subscribe(engine::Stream::Frame, [this] { _onUpdate.Invoke(); });
    Subscribe(engine::Stream::PhysicsStep, [this] { _onFixedUpdate.Invoke(); });
    Subscribe(engine::Stream::LateFrame, [this] { _onLateUpdate.Invoke(); });
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
