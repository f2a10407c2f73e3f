/*
 * Relays a component's creation, start, frame and physics moments to the behaviour in `Parent`,
 * and drops them while `Parent` is empty.
 */
#include "foundation/data_assets/BehaviourProxy.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void BehaviourProxy::Describe(engine::Type<BehaviourProxy>& type) {
    type.Field("Parent", &BehaviourProxy::Parent);
}
ENGINE_REGISTER(BehaviourProxy);
ENGINE_REGISTER(BehaviourDataAsset);

void BehaviourProxy::Relay(void (IBehaviour::*moment)()) {
    if (Parent) (*Parent.*moment)();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
