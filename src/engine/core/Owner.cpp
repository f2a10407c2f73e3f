#include "engine/core/Owner.h"

#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

/// Slot 0 never matches the empty owner's generation 0, and slot 1 always matches the application's.
constexpr std::uint32_t ReservedSlots[] = {1, 1};

struct SlotTable {
    std::vector<std::uint32_t> Generations{std::begin(ReservedSlots), std::end(ReservedSlots)};
    std::vector<std::uint32_t> Free;
};

/// Never destroyed: a handle may be read at any time, also while the process exits.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

constinit const std::uint32_t* detail::Generations = ReservedSlots;

Owner Owner::OfObject(const Object* object) {
    return object ? object->AsOwner() : Owner();
}

Lifeline::Lifeline() {
    SlotTable& slots = Slots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(1);
        detail::Generations = slots.Generations.data();
    }
    _owner = {slots.Free.back(), slots.Generations[slots.Free.back()]};
    slots.Free.pop_back();
}

Lifeline::~Lifeline() {
    Renew();
    Slots().Free.push_back(_owner._slot);
}

void Lifeline::Renew() {
    _owner._generation = ++Slots().Generations[_owner._slot];
}

}  // namespace engine
