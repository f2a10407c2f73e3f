#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Stream.h"

namespace engine {

/// Keeps the running routines and the stream subscriptions, and resumes them when the frame loop says so.
class Scheduler {
public:
    /// The routine lives while both `owner` and `span` do.
    RoutineHandle Start(Owner owner, Owner span, Routine routine);
    void StopAll(Owner owner, Owner span);

    Subscription Subscribe(Stream stream, Callback<> callback);

    void Fire(Stream stream);
    /// Resumes the routines whose wait ends at this moment of the frame.
    void Resume(Stream moment);

    /// Frees all that has ended. It runs before destroyed objects are freed, which a routine's locals may still touch.
    void Sweep();
    /// Ends and frees everything, while the services that the routines use are still there.
    void Clear();

private:
    static void Advance(RoutineHandle::State& routine);
    static bool IsDue(const RoutineHandle::State& routine, Stream moment);

    std::vector<std::shared_ptr<RoutineHandle::State>> _routines;
    std::array<std::vector<std::shared_ptr<Subscription::State>>, static_cast<std::size_t>(Stream::Count)> _streams;
};

}  // namespace engine
