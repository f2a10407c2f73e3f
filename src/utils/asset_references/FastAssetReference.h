#pragma once

#include "utils/asset_references/FastAssetReferenceBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

/// An asset that is loaded on demand, once, and then answered from the cache. In content: its path.
template <class T>
class FastAssetReference : public FastAssetReferenceBase {
public:
    FastAssetReference() : FastAssetReferenceBase({}) {}
    explicit FastAssetReference(std::string path) : FastAssetReferenceBase(engine::AssetReference(std::move(path))) {}

    /// The cached asset, or a blocking load of it. None when it cannot be loaded.
    virtual engine::Ref<T> Asset() { return LoadNow(TypedLoader()).template As<T>(); }
    virtual void SetAsset(engine::Ref<T> asset) { Cache(asset); }

    /// Calls back at once with a cached asset, otherwise at the end of the frame; with none after a failure.
    virtual CustomAsyncOperationHandle<T> LoadAsync(engine::Callback<engine::Ref<T>> safeCallback = {}) {
        const auto typed = [safeCallback](Loaded asset) { safeCallback.CallUnguarded(asset.template As<T>()); };
        return CustomAsyncOperationHandle<T>(LoadLater(TypedLoader(), {safeCallback.GetOwner(), typed}));
    }

private:
    /// A class with a `From` can be made of other assets, as a sprite is of a texture.
    static Loader TypedLoader() {
        if constexpr (requires { T::From(Loaded()); }) {
            return {
                [](const engine::AssetReference& reference) { return reference.Load<engine::Object>(); },
                [](const engine::AssetOperation& load) -> Loaded { return T::From(load.Result<engine::Object>()); }};
        } else {
            return {[](const engine::AssetReference& reference) { return reference.Load<T>(); },
                    [](const engine::AssetOperation& load) { return load.Result<engine::Object>(); }};
        }
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers
