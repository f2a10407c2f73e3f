#pragma once

#include <map>
#include <memory_resource>
#include <set>

#include "engine/physics/simulation/Pair.h"

namespace engine::simulation {

/// The pairs of shapes that are near each other, in an order that does not depend on how they were found.
///
/// Bodies heaped on one spot would make a pair of each two of them, so the list holds no more than it was given room
/// for, and pairs of two bodies take no more than half of it: there is always room left for what stands still, so that
/// a body that finds no room among the others still finds the ground.
class PairList {
public:
    explicit PairList(std::size_t most) : _most(most) {}

    std::size_t Size() const { return _pairs.size(); }
    bool IsFull() const { return _pairs.size() >= _most; }
    bool HasRoomBetweenBodies() const { return _betweenBodies < _most / 2 && !IsFull(); }

    /// None when the pair is new and there is no room for it.
    Pair* FindOrAdd(Shape& one, Shape& other) {
        Shape& first = one.Id < other.Id ? one : other;
        Shape& second = one.Id < other.Id ? other : one;
        const bool isBetweenBodies = first.Carrier && second.Carrier;
        if (IsFull() || (isBetweenBodies && !HasRoomBetweenBodies())) {
            const auto entry = _pairs.find({first.Id, second.Id});
            return entry != _pairs.end() ? &entry->second : nullptr;
        }
        const auto [entry, added] = _pairs.try_emplace({first.Id, second.Id}, first, second);
        if (added) {
            _bySecond.insert({second.Id, first.Id});
            entry->second.IsBetweenBodies = isBetweenBodies;
            _betweenBodies += isBetweenBodies;
        }
        return &entry->second;
    }

    /// The pairs that a shape is part of, without a search through all the others.
    template <class Function>
    void ForEachOf(const Shape& shape, Function visit) {
        for (const Key& key : KeysOf(shape)) visit(_pairs.at(key));
    }

    /// Removes the pairs that a shape is part of, after visiting each.
    template <class Function>
    void RemoveOf(const Shape& shape, Function visit) {
        for (const Key& key : KeysOf(shape)) {
            const auto entry = _pairs.find(key);
            visit(entry->second);
            Erase(entry);
        }
    }

    template <class Function>
    void ForEach(Function visit) {
        for (auto& [ids, pair] : _pairs) visit(pair);
    }

    /// Visits each pair once, in order.
    template <class Predicate>
    void RemoveIf(Predicate isDone) {
        for (auto entry = _pairs.begin(); entry != _pairs.end();) {
            entry = isDone(entry->second) ? Erase(entry) : std::next(entry);
        }
    }

private:
    using Key = std::pair<uint32_t, uint32_t>;  ///< the lower id first
    using Pairs = std::pmr::map<Key, Pair>;

    Pairs::iterator Erase(Pairs::iterator entry) {
        _bySecond.erase({entry->first.second, entry->first.first});
        _betweenBodies -= entry->second.IsBetweenBodies;
        return _pairs.erase(entry);
    }

    /// In the order of the keys, so that what is done with them is the same in every run.
    std::vector<Key> KeysOf(const Shape& shape) const {
        std::vector<Key> keys;
        for (auto entry = _bySecond.lower_bound({shape.Id, 0}); entry != _bySecond.end() && entry->first == shape.Id;
             ++entry)
            keys.emplace_back(entry->second, shape.Id);
        for (auto entry = _pairs.lower_bound({shape.Id, 0}); entry != _pairs.end() && entry->first.first == shape.Id;
             ++entry)
            keys.push_back(entry->first);
        return keys;
    }

    std::size_t _most;
    std::size_t _betweenBodies = 0;
    std::pmr::unsynchronized_pool_resource _pool;  ///< pairs come and go all the time; their memory stays
    Pairs _pairs{&_pool};
    std::pmr::set<Key> _bySecond{&_pool};  ///< each key of `_pairs` the other way round, to find a shape's pairs
};

}  // namespace engine::simulation
