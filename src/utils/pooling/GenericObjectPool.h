#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Keeps plain objects for reuse, in one stack for each type. Nothing resets them.
class GenericObjectPool {
public:
    /// The object that was returned last, or a new one.
    template <class T>
    static T Get() {
        std::vector<T>& stack = engine::Service<Stack<T>>().s_GenericPool;
        if (stack.empty()) return T{};
        T top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    template <class T>
    static void Return(T object) {
        engine::Service<Stack<T>>().s_GenericPool.push_back(std::move(object));
    }

private:
    template <class T>
    struct Stack {
        std::vector<T> s_GenericPool;
    };
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
