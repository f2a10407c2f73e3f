#pragma once

#include "engine/content/Content.h"
#include "foundation/data_assets/BehaviourProxy.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The base of a data asset of which the content holds exactly one, and which runs on the frame and physics loops.
template <class T>
class SingletonDataAsset : public BehaviourDataAsset {
public:
    engine::Ref<T> Instance() {
        if (_instantiated) return _instance;
        _instance = FindOrCreate();
        _instantiated = true;
        CreateHost();
        return _instance;
    }

    void BuildSingletonInstance() { Instance(); }

protected:
    engine::Ref<engine::Component> Behaviour;  ///< the proxy that drives the instance

    void Unloading() override {
        _instantiated = false;
        _instance = nullptr;
    }

private:
    static engine::Ref<T> FindOrCreate() {
        const std::string& name = engine::TypeOf<T>().Name();
        const auto found = engine::Content::LoadAll<T>("");
        if (found.size() > 1) {
            engine::Log::Error(
                "Found multiple {}s on the resources folder. It is a Singleton DataAsset, there should only be one.",
                name);
        }
        if (!found.empty()) return found.front();
        engine::Log::Error(
            "Could not find a {} on the resources folder. It was created at runtime, therefore it will not be visible "
            "on the assets folder and it will not persist.",
            name);
        return engine::Content::Create<T>(engine::Owner::Application(), name);
    }

    void CreateHost() {
        const engine::Ref<engine::SceneObject> host = engine::SceneObject::Create(engine::TypeOf<T>().Name());
        host->KeepAcrossLoads();
        Behaviour = host->Add<BehaviourProxy>([this](BehaviourProxy& proxy) { proxy.Parent = _instance; });
    }

    engine::Ref<T> _instance;
    bool _instantiated = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
