#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Lifeline;
class Object;

namespace detail {
/// The present generation of every lifeline slot. It outlives engine runs, so a stale handle never comes back to life.
extern const std::uint32_t* Generations;
}  // namespace detail

/// A weak token for "as long as this thing lives". All deferred work takes one and never runs once it is gone.
class Owner {
public:
    /// An owner that is gone already.
    constexpr Owner() = default;

    /// From an object, usually `this`, or from an interface that an object implements. Null gives a gone owner.
    template <class T>
    requires(std::is_polymorphic_v<T> || requires(const T& holder) { holder.AsOwner(); }) Owner(const T* holder) {
        if constexpr (requires { holder->AsOwner(); }) {
            if (holder) *this = holder->AsOwner();
        } else {
            *this = OfObject(dynamic_cast<const Object*>(holder));
        }
    }

    /// For work that belongs to the application itself, and ends only when the engine stops.
    static constexpr Owner Application() { return {1, 1}; }

    bool IsAlive() const { return detail::Generations[_slot] == _generation; }
    bool operator==(const Owner&) const = default;

private:
    friend class Lifeline;

    constexpr Owner(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
    static Owner OfObject(const Object* object);

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Lets a plain class own work: derive from it and pass `this`, or hold one and pass it.
/// Work is tied to an address, so a copy starts with none and an assignment keeps its own.
class Lifeline {
public:
    Lifeline();
    Lifeline(const Lifeline&) : Lifeline() {}
    Lifeline& operator=(const Lifeline&) { return *this; }
    ~Lifeline();

    Owner AsOwner() const { return _owner; }
    operator Owner() const { return _owner; }

    /// Ends all the work owned so far. Later work lives on as usual.
    void Renew();

private:
    Owner _owner;
};

}  // namespace engine
