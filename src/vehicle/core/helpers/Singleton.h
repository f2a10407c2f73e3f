#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// The base of a component of which one counts at a time. A later one removes itself.
template <class T>
class Singleton : public engine::Component {
public:
    /// None before one is created and after it is destroyed.
    static engine::Ref<T> Instance() {
        const engine::Ref<T>& instance = engine::Service<Record>().Instance;
        return instance && !instance->IsDoomed() ? instance : nullptr;
    }

    static void Describe(engine::Type<Singleton>& type) {
        type.Field("dontDestroyOnLoad", &Singleton::dontDestroyOnLoad);
    }

protected:
    void Created() final {
        if (Instance()) return Destroy();
        engine::Service<Record>().Instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) GetSceneObject().KeepAcrossLoads();
        AwakeSingleton();
    }

    /// Runs when this one has become the instance.
    virtual void AwakeSingleton() {}

private:
    struct Record {
        engine::Ref<T> Instance;
    };

    bool dontDestroyOnLoad = false;
};

}  // namespace Rudvane
