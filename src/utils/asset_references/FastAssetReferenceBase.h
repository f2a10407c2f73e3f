#pragma once

#include <memory>

#include "engine/content/AssetReference.h"
#include "engine/content/Type.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "utils/asset_references/DisposableClass.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

/// The outcome of one load or instantiation. Copies share it, and a routine can `co_await` it.
template <class T>
class CustomAsyncOperationHandle {
public:
    /// Done, with nothing.
    CustomAsyncOperationHandle() : _task(engine::Task<engine::Ref<engine::Object>>::Completed()) {}
    explicit CustomAsyncOperationHandle(engine::Task<engine::Ref<engine::Object>> task) : _task(std::move(task)) {}

    /// True after a failure too.
    bool IsDone() const { return _task.IsDone(); }
    engine::Ref<T> Result() const { return IsDone() ? _task.Result().template As<T>() : nullptr; }

private:
    engine::Task<engine::Ref<engine::Object>> _task;
};

/// All of `FastAssetReference` that does not depend on the asset's class. At most one load, one download and one size
/// query run at a time; later requests join the running one. Copies made in code share the operations and the asset.
class FastAssetReferenceBase : public DisposableClass {
public:
    using OperationCallback = engine::Callback<const engine::AssetOperation&>;

    const engine::AssetReference& Reference() const { return _assetReference; }
    /// Whether an asset is cached or named.
    bool IsExist() const { return Cached() || _assetReference.IsSet(); }

    bool IsLoaded() const;
    bool IsLoading() const;
    bool IsDownloaded() const;
    bool IsDownloading() const;
    bool IsDownloadedSize() const;
    bool IsDownloadingSize() const;

    /// In 0..1.
    virtual float GetLoadProgress() const;
    /// In 0..1. The first call only starts a size query.
    float GetDownloadProgress();

    virtual engine::AssetOperation Download(OperationCallback safeCallback = {});
    engine::AssetOperation DownloadSizeAsync(OperationCallback safeCallback = {});

    /// Gives up this reference's hold. The cached asset reads as none once nothing else holds it.
    virtual void ReleaseAsset();
    /// Clears the state flags only; the reference stays usable.
    void Dispose() override;

    static void Describe(engine::Type<FastAssetReferenceBase>& type);

protected:
    using Loaded = engine::Ref<engine::Object>;

    /// How the asset's class is loaded.
    struct Loader {
        engine::AssetOperation (*Start)(const engine::AssetReference& reference);
        Loaded (*ResultOf)(const engine::AssetOperation& operation);
    };

    explicit FastAssetReferenceBase(engine::AssetReference reference);
    // Declared so that there is no move, which would leave the source without its state.
    FastAssetReferenceBase(const FastAssetReferenceBase&) = default;
    FastAssetReferenceBase& operator=(const FastAssetReferenceBase&) = default;

    Loaded Cached() const;
    void Cache(Loaded asset);
    Loaded LoadNow(Loader loader);
    engine::Task<Loaded> LoadLater(Loader loader, engine::Callback<Loaded> safeCallback);

private:
    struct State;

    static engine::Routine LoadRoutine(std::shared_ptr<State> state, Loader loader, std::string path);

    engine::AssetReference _assetReference;
    std::shared_ptr<State> _state;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers
