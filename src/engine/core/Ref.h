#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowNoneRef(const char* function);
}

/// A weak handle to a scene object, component or asset, or to an interface of one.
/// It reads as none once the target is destroyed, and using a none handle throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other.AsOwner()) {}

    /// The target or null. Do not keep the pointer beyond the present call.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const {
        if (!_life.IsAlive()) detail::ThrowNoneRef(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Owner AsOwner() const { return _life; }
    operator Owner() const { return _life; }

    /// Handles are equal when they name the same object, or when both read as none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Names(other.AsOwner());
    }
    template <class U>
    bool operator==(const U* other) const {
        return Names(Owner(other));
    }
    bool operator==(std::nullptr_t) const { return !_life.IsAlive(); }

private:
    bool Names(Owner other) const { return _life == other || (!_life.IsAlive() && !other.IsAlive()); }

    T* _target = nullptr;
    Owner _life;
};

}  // namespace engine
