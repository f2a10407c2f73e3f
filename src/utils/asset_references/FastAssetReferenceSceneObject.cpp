/*
 * Makes instances of a scene object template, from the cached template when there is one and
 * otherwise through the asset reference. The blocking calls wait for the operation on the spot.
 * The asynchronous ones pack what they need into a request that a routine settles at the end of
 * the frame: it checks whether the instance is still wanted, completes the handle, records the
 * instance and then calls back. Instantiating does not fill the cache, so the reference is used
 * until the template has been loaded or set.
 */
#include "utils/asset_references/FastAssetReferenceSceneObject.h"

#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

using namespace engine;

namespace {

using Instance = FastAssetReferenceSceneObject::Instance;
using Handle = FastAssetReferenceSceneObject::Handle;

/// One call of `InstantiateAsync`. It outlives the reference that started it.
struct Request {
    std::string Path;
    AssetOperation Operation;
    std::optional<Owner> Requester;
    // Empty when no parent was given, which a plain reference could not tell from a parent
    // destroyed meanwhile, as both read as none.
    std::optional<Ref<Transform>> Parent;
    Callback<Instance> Record;
    Callback<Instance> Answer;
    Task<Ref<Object>> Outcome;

    bool IsAbandoned() const {
        return (Requester && !Requester->IsAlive()) || (Parent && (!*Parent || (*Parent)->IsDoomed()));
    }
};

Instance Finish(const AssetOperation& instantiation, const std::string& path) {
    const Instance instance = instantiation.WaitForCompletion().Result<SceneObject>();
    if (instantiation.Status() == OperationStatus::Failed)
        Log::Error("[FastAssetReference]: Not Instantiated | AssetGUID = {}", path);
    return instance;
}

Routine InstantiateRoutine(std::shared_ptr<Request> request) {
    // Making the instance and handing it over in one go means that it is never drawn before its requester set it up.
    co_await EndOfFrame();
    // Comes before Finish, so that an instance that is no longer wanted is given up instead of
    // handed over.
    if (request->IsAbandoned()) request->Operation.Release();
    const Instance instance = Finish(request->Operation, request->Path);
    // Completed on failure too, so that whoever awaits the handle goes on.
    request->Outcome.Complete(instance);
    if (!instance) co_return;
    // Recorded first, so that the callback already finds the instance in LastInstantiated.
    request->Record(instance);
    request->Answer(instance);
}

Handle Deliver(Instance instance, const Callback<Instance>& callback) {
    callback(instance);
    return Handle(Task<Ref<Object>>::Completed(instance));
}

}  // namespace

Handle FastAssetReferenceSceneObject::InstantiateAsync(Ref<Transform> parent, Callback<Instance> safeCallback) {
    if (const Instance original = CachedTemplate()) return Deliver(engine::Instantiate(original, parent), safeCallback);
    return Follow(Reference().Instantiate(parent), parent, std::move(safeCallback));
}

Handle FastAssetReferenceSceneObject::InstantiateAsync(Vector3 position, Quaternion rotation,
                                                       Callback<Instance> safeCallback) {
    if (const Instance original = CachedTemplate())
        return Deliver(engine::Instantiate(original, position, rotation), safeCallback);
    return Follow(Reference().Instantiate(position, rotation), nullptr, std::move(safeCallback));
}

Instance FastAssetReferenceSceneObject::Instantiate(Ref<Transform> parent) {
    const Instance original = CachedTemplate();
    return original ? engine::Instantiate(original, parent) : Await(Reference().Instantiate(parent));
}

Instance FastAssetReferenceSceneObject::Instantiate(Vector3 position, Quaternion rotation) {
    const Instance original = CachedTemplate();
    return original ? engine::Instantiate(original, position, rotation)
                    : Await(Reference().Instantiate(position, rotation));
}

void FastAssetReferenceSceneObject::Dispose() {
    FastAssetReference::Dispose();
    _lastInstantiated = nullptr;
    // Only the latest operation is held, so instances of earlier ones are not released here.
    _lastOperationHandle.Release();
}

Instance FastAssetReferenceSceneObject::CachedTemplate() {
    Initialize();
    return Cached().As<SceneObject>();
}

Instance FastAssetReferenceSceneObject::Await(AssetOperation instantiation) {
    _lastOperationHandle = instantiation;
    // A failure stores none here, whereas a failed asynchronous call leaves the previous instance
    // recorded.
    return _lastInstantiated = Finish(instantiation, Reference().Path());
}

Handle FastAssetReferenceSceneObject::Follow(AssetOperation instantiation, Ref<Transform> parent,
                                             Callback<Instance> safeCallback) {
    _lastOperationHandle = instantiation;

    const auto request = std::make_shared<Request>(Request{Reference().Path(), instantiation});
    // Without a callback there is no requester to lose, and only a lost parent abandons the
    // request.
    if (safeCallback) request->Requester = safeCallback.GetOwner();
    if (parent) request->Parent = parent;
    // Bound to this reference as its owner, since the request may outlive it.
    request->Record = {this, [this](Instance instance) { _lastInstantiated = instance; }};
    request->Answer = std::move(safeCallback);
    RoutineController::StartRoutine(Owner::Application(), InstantiateRoutine(request));
    return Handle(request->Outcome);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers
