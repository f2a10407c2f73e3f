#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// An event. Listeners run in the order they were added, on a snapshot, so they may add, remove and raise freely.
/// A listener whose owner is gone drops out by itself.
template <class... Args>
class CallbackList {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        if (!listener) return;
        List next = Living();
        next.push_back(std::move(listener));
        Replace(std::move(next));
    }

    /// Removes the latest listener with the same receiver and operation.
    void Remove(const Listener& listener) {
        List next = Living();
        for (std::size_t index = next.size(); index-- > 0;) {
            if (next[index] != listener) continue;
            next.erase(next.begin() + index);
            break;
        }
        Replace(std::move(next));
    }

    /// Removes every listener of one owner, lambdas included.
    void RemoveAll(Owner owner) {
        List next = Living();
        std::erase_if(next, [owner](const Listener& listener) { return listener.GetOwner() == owner; });
        Replace(std::move(next));
    }

    void Clear() { _listeners.reset(); }

    bool Contains(const Listener& wanted) const {
        for (const Listener& listener : Living()) {
            if (listener == wanted) return true;
        }
        return false;
    }

    std::size_t Count() const { return Living().size(); }
    bool IsEmpty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!_listeners) return;
        const auto snapshot = _listeners;
        for (const Listener& listener : *snapshot) listener(args...);
    }

    /// A listener's exception stops the rest and reaches the caller.
    void InvokeUnguarded(Args... args) const {
        if (!_listeners) return;
        const auto snapshot = _listeners;
        for (const Listener& listener : *snapshot) listener.CallUnguarded(args...);
    }

private:
    using List = std::vector<Listener>;

    List Living() const {
        List living = _listeners ? *_listeners : List();
        std::erase_if(living, [](const Listener& listener) { return !listener; });
        return living;
    }

    void Replace(List next) { _listeners = std::make_shared<const List>(std::move(next)); }

    /// Never changed in place: raising takes its snapshot without allocating.
    std::shared_ptr<const List> _listeners;
};

}  // namespace engine
