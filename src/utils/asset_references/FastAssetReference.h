#pragma once

#include "engine/render/Texture.h"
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

namespace engine::detail {

/// Reads a reference that loads on demand as its record, and holds the path to the class that it loads as it is read:
/// a sound named where a picture belongs would otherwise be found only when it is first shown.
template <class Reference, class T>
struct FastAssetReferenceCodec {
    static void Read(Reference& value, const Node& node, Reader& reader) {
        reader.ReadFields(TypeOf<Reference>(), &value, node);
        const std::type_info* madeFrom = nullptr;
        if constexpr (requires { T::From(Ref<Object>()); }) madeFrom = &typeid(Texture);
        std::string fault;
        try {
            fault = ClassFaultOf(value.Reference(), RefKind::Of<T>(), madeFrom);
        } catch (const std::runtime_error& error) {
            fault = error.what();
        }
        if (!fault.empty()) node.Fail(node.Key().empty() ? fault : fmt::format("{}: {}", node.Key(), fault));
    }
    static void Copy(Reference& copy, const Reference& original, const Remap& remap) {
        TypeOf<Reference>().CopyFields(&copy, &original, remap);
    }
};

}  // namespace engine::detail

template <class T>
struct engine::Codec<Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers::FastAssetReference<T>>
    : engine::detail::FastAssetReferenceCodec<
          Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers::FastAssetReference<T>, T> {};
