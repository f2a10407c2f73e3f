#pragma once

#include <type_traits>

namespace engine::simulation {

/// A borrowed callable for the length of one call. Unlike std::function it never allocates.
template <class Argument>
class Visitor {
public:
    template <class Function>
    requires(!std::is_same_v<Function, Visitor>) Visitor(const Function& function)
        : _function(&function),
          _call([](const void* target, Argument argument) { (*static_cast<const Function*>(target))(argument); }) {}

    void operator()(Argument argument) const { _call(_function, argument); }

private:
    const void* _function;
    void (*_call)(const void*, Argument);
};

}  // namespace engine::simulation
