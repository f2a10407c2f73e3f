#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {
template <class T>
inline T* ServiceInstance = nullptr;

void AtServicesEnd(void (*destroy)());

/// Destroys every service, the latest first.
void EndServices();
}  // namespace detail

/// Installs the run's `T`, such as a real device in place of the null one. Call it before the first `Service<T>()`.
template <class T>
T& Provide(std::unique_ptr<T> service) {
    delete std::exchange(detail::ServiceInstance<T>, service.release());
    detail::AtServicesEnd([] {
        delete detail::ServiceInstance<T>;
        detail::ServiceInstance<T> = nullptr;
    });
    return *detail::ServiceInstance<T>;
}

/// The one `T` of this engine run: made at first use and destroyed when the engine stops, after all objects and
/// assets. It takes the place of every mutable static. An interface names its fallback with
/// `static std::unique_ptr<T> MakeDefault()`. A service that needs another in its destructor asks for it in its
/// constructor.
template <class T>
T& Service() {
    if (detail::ServiceInstance<T>) [[likely]] {
        return *detail::ServiceInstance<T>;
    }
    if constexpr (requires { T::MakeDefault(); }) {
        return Provide<T>(T::MakeDefault());
    } else {
        return Provide<T>(std::make_unique<T>());
    }
}

/// The run's `T` if something has made it, else null.
template <class T>
T* FindService() {
    return detail::ServiceInstance<T>;
}

}  // namespace engine
