#include "engine/core/Service.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Endings() {
    static std::vector<void (*)()> endings;
    return endings;
}

}  // namespace

void AtServicesEnd(void (*destroy)()) {
    Endings().push_back(destroy);
}

void EndServices() {
    // A destructor may bring another service into being, so the list is read anew each time.
    while (!Endings().empty()) {
        const auto destroy = Endings().back();
        Endings().pop_back();
        destroy();
    }
}

}  // namespace engine::detail
