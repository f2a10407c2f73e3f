/*
 * Keeps one callback list per phase inside a service, so the lists last as long as the engine run.
 */
#include "engine/core/Phase.h"

#include <array>

#include "engine/core/Service.h"

namespace engine {
namespace {

struct Phases {
    std::array<CallbackList<>, static_cast<std::size_t>(Phase::Count)> Lists;
};

}  // namespace

CallbackList<>& OnPhase(Phase phase) {
    return Service<Phases>().Lists.at(static_cast<std::size_t>(phase));
}

}  // namespace engine
