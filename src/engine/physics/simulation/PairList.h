#pragma once

#include <map>
#include <memory_resource>

#include "engine/physics/simulation/Pair.h"

namespace engine::simulation {

/// The pairs of shapes that are near each other, in an order that does not depend on how they were found.
class PairList {
public:
    Pair& FindOrAdd(Shape& one, Shape& other) {
        Shape& first = one.Id < other.Id ? one : other;
        Shape& second = one.Id < other.Id ? other : one;
        return _pairs.try_emplace({first.Id, second.Id}, first, second).first->second;
    }

    template <class Function>
    void ForEach(Function visit) {
        for (auto& [ids, pair] : _pairs) visit(pair);
    }

    /// Visits each pair once, in order.
    template <class Predicate>
    void RemoveIf(Predicate isDone) {
        for (auto entry = _pairs.begin(); entry != _pairs.end();) {
            entry = isDone(entry->second) ? _pairs.erase(entry) : std::next(entry);
        }
    }

private:
    std::pmr::unsynchronized_pool_resource _pool;  ///< pairs come and go all the time; their memory stays
    std::pmr::map<std::pair<uint32_t, uint32_t>, Pair> _pairs{&_pool};
};

}  // namespace engine::simulation
