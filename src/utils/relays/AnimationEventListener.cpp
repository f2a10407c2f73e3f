/*
 * Maps names to wired events, so that a call carrying only a string can trigger them.
 */
#include "utils/relays/AnimationEventListener.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void AnimationEventListener::EventName::Describe(engine::Type<EventName>& type) {
    type.Field("_name", &EventName::_name);
    type.Field("_event", &EventName::_event);
}

void AnimationEventListener::Describe(engine::Type<AnimationEventListener>& type) {
    type.Field("_animationEvents", &AnimationEventListener::_animationEvents);
    type.Operation("InvokeAnimationEvent", &AnimationEventListener::InvokeAnimationEvent);
}
ENGINE_REGISTER(AnimationEventListener);

// Invokes every entry with exactly this name, in list order, so duplicates all fire. An unknown
// name does nothing.
void AnimationEventListener::InvokeAnimationEvent(std::string eventName) {
    for (const EventName& entry : _animationEvents) {
        if (entry.Name() == eventName) entry.Event().Invoke();
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
