#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/asset_references/FastAssetReference.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

/// A template that is instantiated on demand. Dispose of its instances with `HelpersAndExtensions::Release`.
class FastAssetReferenceSceneObject : public FastAssetReference<engine::SceneObject> {
public:
    using Instance = engine::Ref<engine::SceneObject>;
    using Handle = CustomAsyncOperationHandle<engine::SceneObject>;

    using FastAssetReference::FastAssetReference;

    /// With a cached template these finish at once, otherwise at the end of the frame. The callback comes on success
    /// only: a failure is logged, and when the callback's owner or the parent has gone meanwhile nothing is left
    /// behind.
    Handle InstantiateAsync(engine::Callback<Instance> safeCallback = {}) {
        return InstantiateAsync(engine::Ref<engine::Transform>(), safeCallback);
    }
    Handle InstantiateAsync(engine::Ref<engine::Transform> parent, engine::Callback<Instance> safeCallback);
    Handle InstantiateAsync(engine::Vector3 position, engine::Quaternion rotation,
                            engine::Callback<Instance> safeCallback = {});

    /// Blocking. None after a failure.
    Instance Instantiate(engine::Ref<engine::Transform> parent = nullptr);
    Instance Instantiate(engine::Vector3 position, engine::Quaternion rotation);

    /// The latest instance that was not made from the cached template.
    Instance LastInstantiated() const { return _lastInstantiated; }

    /// Also releases that instance.
    void Dispose() override;

private:
    Instance CachedTemplate();
    Instance Await(engine::AssetOperation instantiation);
    Handle Follow(engine::AssetOperation instantiation, engine::Ref<engine::Transform> parent,
                  engine::Callback<Instance> safeCallback);

    Instance _lastInstantiated;
    engine::AssetOperation _lastOperationHandle;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers

template <>
struct engine::Codec<Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers::FastAssetReferenceSceneObject>
    : engine::detail::FastAssetReferenceCodec<
          Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers::FastAssetReferenceSceneObject,
          engine::SceneObject> {};
