#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace engine {

/// A recurring moment of the frame. Each stream fires right after the component hooks of its moment.
enum class Stream { Frame, PhysicsStep, LateFrame, EndOfFrame, Count };

/// A place on a stream. Dropping it does not cancel; an empty one is inactive.
class Subscription {
public:
    bool IsActive() const;
    /// Safe from inside the subscriber, and harmless twice.
    void Cancel();

private:
    friend class Scheduler;
    struct State;

    std::shared_ptr<State> _state;
};

/// Calls back at every such moment, from the next one on, until cancelled or the callback's owner is gone.
/// `Component::Subscribe` also rests while its object is inactive.
Subscription Subscribe(Stream stream, Callback<> callback);

}  // namespace engine
