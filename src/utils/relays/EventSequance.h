#pragma once

#include "engine/Core.h"

namespace HelpfulScripts {

/// Raises a wired event once, some time after it was created.
class EventSequance : public engine::Component {
public:
    float Delay = 1;  ///< scaled seconds
    bool RandomDelay = false;
    engine::Vector2 RandomDelayRange;  ///< least and most, in place of `Delay`
    engine::WiredEvent<> Event;

    static void Describe(engine::Type<EventSequance>& type);

protected:
    void Created() override;

private:
    void InvokeEvent() { Event.Invoke(); }
};

}  // namespace HelpfulScripts
