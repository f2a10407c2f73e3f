/*
 * Describes the parameterless invoker and raises its message at start when `_invokeOnStart` is
 * set. `Raise` is also described as an operation, which lets a wired event trigger it.
 */
#include "foundation/events/EventInvokerBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {

void EventInvokerBase::Describe(engine::Type<EventInvokerBase>& type) {
    DescribeMessage(type);
    type.Field("_sendEventMessageSceneObjectOwner", &EventInvokerBase::_sendEventMessageSceneObjectOwner);
    type.Field("_invokeOnStart", &EventInvokerBase::_invokeOnStart);
    type.Operation("Raise", &EventInvokerBase::Raise);
}
ENGINE_REGISTER(EventInvokerBase);

void EventInvokerBase::Started() {
    if (_invokeOnStart) Raise();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers
