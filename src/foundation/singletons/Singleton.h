#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The base of a game-wide service component. A service that overrides a hook calls the base's first, and begins its
/// `Describe` with `type.Extends<Singleton>()`.
template <class T>
class Singleton : public engine::Component {
public:
    bool _initializeOnAwake = false;  ///< becomes the instance when created, instead of when first asked for
    bool _dontDestroyOnLoad = true;

    /// The recorded service, else the first in the scene, else a new one. None once the service has been destroyed or
    /// the application quits, which `Disabled` and `Destroyed` hooks must expect.
    static engine::Ref<T> Instance() {
        Record& record = engine::Service<Record>();
        if (record.m_ShuttingDown) return nullptr;
        if (!record.m_Instance) FindOrCreate()->Singleton::Initialize();
        return record.m_Instance;
    }

    /// Forgets the instance and lets `Instance` find or make one again.
    static void ResetDomain() { engine::Service<Record>() = {}; }

    static void Describe(engine::Type<Singleton>& type) {
        type.Field("_initializeOnAwake", &Singleton::_initializeOnAwake);
        type.Field("_dontDestroyOnLoad", &Singleton::_dontDestroyOnLoad);
    }

protected:
    Singleton() = default;

    void Created() override {
        if (_initializeOnAwake) Initialize();
    }
    void Quitting() override { engine::Service<Record>().m_ShuttingDown = true; }
    void Destroyed() override {
        Record& record = engine::Service<Record>();
        if (record.m_Instance == this) record.m_ShuttingDown = true;
    }

private:
    struct Record {
        engine::Ref<T> m_Instance;
        bool m_ShuttingDown = false;
    };

    static Singleton* FindOrCreate() {
        if (const engine::Ref<T> found = engine::FindInScene<T>()) return found.Get();
        return engine::SceneObject::Create(engine::TypeOf<T>().Name())->template Add<T>().Get();
    }

    void Initialize() {
        engine::Service<Record>().m_Instance = static_cast<T*>(this);
        if (_dontDestroyOnLoad) GetSceneObject().KeepAcrossLoads();
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
