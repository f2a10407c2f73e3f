/*
 * Picks a delay when the component is created and schedules a single raise of the wired event
 * after it.
 */
#include "utils/relays/EventSequance.h"

#include "engine/math/Random.h"

namespace HelpfulScripts {

using namespace engine;

void EventSequance::Describe(Type<EventSequance>& type) {
    type.Field("Delay", &EventSequance::Delay, engine::ranges::Durations);
    type.Field("RandomDelay", &EventSequance::RandomDelay);
    type.Field("RandomDelayRange", &EventSequance::RandomDelayRange, engine::ranges::Durations);
    type.Field("Event", &EventSequance::Event);
}
ENGINE_REGISTER(EventSequance);

void EventSequance::Created() {
    // Drawn once per component: with RandomDelay on and a range of (2, 5), the wait lies between 2
    // and 5 and Delay is ignored.
    const float delay = RandomDelay ? Service<Random>().Range(RandomDelayRange.x, RandomDelayRange.y) : Delay;
    CallAfter(delay, {this, &EventSequance::InvokeEvent});
}

}  // namespace HelpfulScripts
