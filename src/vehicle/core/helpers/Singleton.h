#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// The base of a component of which one counts at a time. A later one removes itself.
template <class T>
class Singleton : public engine::Component {
public:
    /// None before one is created and after it is destroyed.
    static engine::Ref<T> Instance() { return _instance && !_instance->IsDoomed() ? _instance : nullptr; }

    static void Describe(engine::Type<Singleton>& type) {
        type.Field("dontDestroyOnLoad", &Singleton::dontDestroyOnLoad);
    }

protected:
    void Created() final {
        if (Instance()) return Destroy();
        _instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) GetSceneObject().KeepAcrossLoads();
        AwakeSingleton();
    }

    /// Runs when this one has become the instance.
    virtual void AwakeSingleton() {}

private:
    static inline engine::Ref<T> _instance;

    bool dontDestroyOnLoad = false;
};

}  // namespace Rudvane
