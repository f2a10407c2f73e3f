/*
 * Runs the loads, downloads and size queries of an asset reference and hands each outcome to those
 * who wait for it. A request queues its callback and starts an operation only when none of its
 * kind is running; a routine picks the operation up at the end of the frame, settles the flags and
 * answers the queue. The copies of a reference and the pending routines hold one state together,
 * so a routine can finish after the reference has gone. Loads also keep the asset, which answers
 * later requests without a new operation.
 */
#include "utils/asset_references/FastAssetReferenceBase.h"

#include "engine/core/OutOfMemory.h"
#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

using namespace engine;

namespace {

/// One kind of operation, with those who wait for it.
template <class Outcome>
struct Channel {
    AssetOperation Operation;
    std::vector<Callback<Outcome>> Waiting;
    bool IsRunning = false;
    // Keeps the last outcome while a new operation runs, as Start leaves it alone.
    bool HasSucceeded = false;

    void Start(AssetOperation operation) {
        Operation = std::move(operation);
        IsRunning = true;
    }

    // Waits for the operation, so one that is still unfinished at the end of the frame blocks here
    // until it is done.
    void Finish(const AssetOperation& operation) {
        IsRunning = false;
        HasSucceeded = operation.WaitForCompletion().Succeeded();
    }

    /// The queue is taken first, so that a callback that asks again waits for the new operation.
    void Answer(Outcome outcome) {
        for (const Callback<Outcome>& callback : std::exchange(Waiting, {})) {
            // Caught for each callback, so that one that throws does not keep the rest of the
            // queue from its answer.
            try {
                callback.CallUnguarded(outcome);
            } catch (const std::exception& failure) {
                EndIfOutOfMemory("a load's callback");
                Log::Error("[FastAssetReference]: Invoke callback error = {}", failure.what());
            }
        }
    }
};

using FetchChannel = Channel<const AssetOperation&>;

/// What tells a download from a size query.
struct FetchKind {
    AssetOperation (AssetReference::*Start)() const;
    const char* Noun;
    const char* Failure;
};

void LogOutcome(const AssetOperation& operation, const char* noun, const char* failure, const std::string& path) {
    if (operation.Succeeded()) {
        Log::Info("[FastAssetReference]: Finish {} | AssetGUID = {} | status = {}", noun, path,
                  EnumName(operation.Status()));
    } else {
        Log::Info("[FastAssetReference]: {} | AssetGUID = {}", failure, path);
    }
}

Routine FetchRoutine(std::shared_ptr<FetchChannel> channel, FetchKind kind, std::string path) {
    const AssetOperation operation = channel->Operation;
    co_await EndOfFrame();
    // Comes before Answer, so that a callback that asks again finds nothing running and starts a
    // new operation.
    channel->Finish(operation);
    LogOutcome(operation, kind.Noun, kind.Failure, path);
    channel->Answer(operation);
}

// Unlike a load, a past success is not reused: with nothing running, a request starts a new
// operation. Two requests made before the routine resumes share one operation but log two start
// lines and get two answers.
AssetOperation Fetch(std::shared_ptr<FetchChannel> channel, FetchKind kind, const AssetReference& reference,
                     Callback<const AssetOperation&> callback) {
    Log::Info("[FastAssetReference]: Start {} | AssetGUID = {}", kind.Noun, reference.Path());
    channel->Waiting.push_back(std::move(callback));
    if (!channel->IsRunning) {
        channel->Start((reference.*kind.Start)());
        RoutineController::StartRoutine(Owner::Application(), FetchRoutine(channel, kind, reference.Path()));
    }
    return channel->Operation;
}

}  // namespace

struct FastAssetReferenceBase::State {
    Loaded _loadedAsset;
    Task<Loaded> _customAsyncOperationHandle;
    Channel<Loaded> Load;
    FetchChannel Download;
    FetchChannel DownloadSize;
};

void FastAssetReferenceBase::Describe(Type<FastAssetReferenceBase>& type) {
    // Only the reference is content. The state is left out, so a copy made field by field keeps
    // its own.
    type.Field("_assetReference", &FastAssetReferenceBase::_assetReference);
    type.Bare("_assetReference");
}

FastAssetReferenceBase::FastAssetReferenceBase(AssetReference reference)
    : _assetReference(std::move(reference)), _state(std::make_shared<State>()) {}

bool FastAssetReferenceBase::IsLoaded() const {
    return _state->Load.HasSucceeded;
}

bool FastAssetReferenceBase::IsLoading() const {
    return _state->Load.IsRunning;
}

bool FastAssetReferenceBase::IsDownloaded() const {
    return _state->Download.HasSucceeded;
}

bool FastAssetReferenceBase::IsDownloading() const {
    return _state->Download.IsRunning;
}

bool FastAssetReferenceBase::IsDownloadedSize() const {
    return _state->DownloadSize.HasSucceeded;
}

bool FastAssetReferenceBase::IsDownloadingSize() const {
    return _state->DownloadSize.IsRunning;
}

Ref<Object> FastAssetReferenceBase::Cached() const {
    return _state->_loadedAsset;
}

void FastAssetReferenceBase::Cache(Loaded asset) {
    _state->_loadedAsset = asset;
}

Ref<Object> FastAssetReferenceBase::LoadNow(Loader loader) {
    Initialize();
    if (Cached()) return Cached();
    // Joins a load that LoadLater has begun instead of starting a second one. The callbacks of
    // that load still wait for the end of the frame, though the asset is cached here at once. A
    // failure caches none, so a later call with no load running tries again.
    if (!IsLoading() || !_state->Load.Operation.IsValid()) _state->Load.Operation = loader.Start(_assetReference);
    Cache(loader.ResultOf(_state->Load.Operation.WaitForCompletion()));
    return Cached();
}

Task<Ref<Object>> FastAssetReferenceBase::LoadLater(Loader loader, Callback<Loaded> safeCallback) {
    Initialize();
    if (const Loaded asset = Cached()) {
        safeCallback(asset);
        return Task<Loaded>::Completed(asset);
    }

    Log::Info("[FastAssetReference]: Start Load | AssetGUID = {}", _assetReference.Path());
    _state->Load.Waiting.push_back(std::move(safeCallback));
    if (!IsLoading()) {
        // A new task for each load, since handles given out earlier still hold the outcome of
        // theirs. It must be in place before the routine starts, which copies it.
        _state->_customAsyncOperationHandle = {};
        _state->Load.Start(loader.Start(_assetReference));
        RoutineController::StartRoutine(Owner::Application(), LoadRoutine(_state, loader, _assetReference.Path()));
    }
    return _state->_customAsyncOperationHandle;
}

Routine FastAssetReferenceBase::LoadRoutine(std::shared_ptr<State> state, Loader loader, std::string path) {
    const AssetOperation operation = state->Load.Operation;
    const Task<Loaded> outcome = state->_customAsyncOperationHandle;
    co_await EndOfFrame();

    state->Load.Finish(operation);
    const Loaded asset = loader.ResultOf(operation);
    // A failed load leaves in place an asset that was cached meanwhile, but its waiters still get
    // none.
    if (asset) state->_loadedAsset = asset;
    // Completed before the callbacks run, so that one that looks at its handle finds it done.
    outcome.Complete(asset);
    LogOutcome(operation, "Load", "Not Loaded", path);
    state->Load.Answer(asset);
}

AssetOperation FastAssetReferenceBase::Download(OperationCallback safeCallback) {
    Initialize();
    // The pointer addresses the channel but shares ownership of the whole state, which the routine
    // thus keeps alive.
    return Fetch({_state, &_state->Download}, {&AssetReference::Download, "Download", "Not Downloaded"},
                 _assetReference, std::move(safeCallback));
}

AssetOperation FastAssetReferenceBase::DownloadSizeAsync(OperationCallback safeCallback) {
    Initialize();
    return Fetch({_state, &_state->DownloadSize},
                 {&AssetReference::DownloadSize, "Download Size", "Not Downloaded Size"}, _assetReference,
                 std::move(safeCallback));
}

float FastAssetReferenceBase::GetLoadProgress() const {
    return _state->Load.Operation.PercentComplete();
}

float FastAssetReferenceBase::GetDownloadProgress() {
    if (_state->DownloadSize.Operation.IsValid()) return _state->Download.Operation.PercentComplete();
    DownloadSizeAsync();
    return 0;
}

void FastAssetReferenceBase::ReleaseAsset() {
    if (!IsExist()) return;
    _state->Load.Operation.Release();
    _state->Download.Operation.Release();
    _state->DownloadSize.Operation.Release();
}

void FastAssetReferenceBase::Dispose() {
    // The operations, the cached asset and the waiting callbacks stay, so a later load request is
    // still answered from the cache.
    _state->Load.IsRunning = _state->Load.HasSucceeded = false;
    _state->Download.IsRunning = _state->Download.HasSucceeded = false;
    _state->DownloadSize.IsRunning = _state->DownloadSize.HasSucceeded = false;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers
