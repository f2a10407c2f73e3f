#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

namespace engine {

/// A function with an owner. Calling it does nothing once the owner is gone, and an exception in it is only logged.
///
///     CallAfter(1.5f, {this, &WinPanel::Show});
///     CallAfter(1.5f, {this, [this] { Show(); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> Callback(Owner owner, Function function)
        : _owner(owner), _function(std::make_shared<const Body>(std::move(function))) {}

    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Receiver* receiver, Method method)
        : Callback(receiver, [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); }) {
        Identify(method);
    }

    /// A free function, which has no state to outlive.
    Callback(void (*function)(Args...)) : Callback(Owner::Application(), function) { Identify(function); }

    /// Whether a call would run anything.
    explicit operator bool() const { return _owner.IsAlive(); }
    Owner GetOwner() const { return _owner; }

    void operator()(Args... args) const {
        RunGuarded([&] { CallUnguarded(std::forward<Args>(args)...); });
    }

    /// For callers that deal with the exception themselves.
    void CallUnguarded(Args... args) const {
        if (!_owner.IsAlive()) return;
        const auto function = _function;  // the call may overwrite this callback
        (*function)(std::forward<Args>(args)...);
    }

    /// The same receiver and operation, or copies of one lambda.
    bool operator==(const Callback& other) const {
        if (_owner != other._owner) return false;
        return _function == other._function || (_operation != Operation{} && _operation == other._operation);
    }

private:
    using Body = std::function<void(Args...)>;
    using Operation = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _operation);
        std::memcpy(_operation.data(), &pointer, sizeof pointer);
    }

    Owner _owner;
    std::shared_ptr<const Body> _function;
    Operation _operation{};
};

}  // namespace engine
