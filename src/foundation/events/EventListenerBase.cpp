/*
 * Lists the message and filter fields for content, and judges a sender by its place in the
 * hierarchy relative to the listener.
 */
#include "foundation/events/EventListenerBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {

void EventListenerBase::Describe(engine::Type<EventListenerBase>& type) {
    DescribeMessage(type);
    type.Field("_listenEventsOnlyFromParent", &EventListenerBase::_listenEventsOnlyFromParent);
    type.Field("_listenEventsOnlyFromChildren", &EventListenerBase::_listenEventsOnlyFromChildren);
    type.Field("_getEventWithOwner", &EventListenerBase::_getEventWithOwner);
}

bool EventListenerBase::Accepts(engine::Ref<engine::SceneObject> owner) const {
    if (!owner) return false;
    // With both filters set, passing one is enough; with neither set, the result is false even for
    // a living sender.
    return (_listenEventsOnlyFromParent && GetTransform().IsWithin(owner->GetTransform())) ||
           (_listenEventsOnlyFromChildren && owner->GetTransform().IsWithin(GetTransform()));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners
