/*
 * Fills a pool with copies of a template and hands them out. `Fill` checks the whole pool against
 * the load budget, then makes the copies one at a time, and `Adopt` enters each as free. `Get`
 * takes the first free entry, or has `Recycle` take back one in use.
 */
#include "utils/pooling/PoolObjectManager.h"

#include <algorithm>

#include "engine/content/ReferenceKind.h"
#include "foundation/lifetime/Release.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void PoolObjectManager::Describe(Type<PoolObjectManager>& type) {
    type.Field("_createPoolOnStart", &PoolObjectManager::_createPoolOnStart);
    type.Field("PoolTemplate", &PoolObjectManager::PoolTemplate).Kind(CopiedPiece);
    type.Field("PoolSize", &PoolObjectManager::PoolSize, {0, double(LoadBudget::MostObjects)});
    type.Field("PoolParent", &PoolObjectManager::PoolParent);
    type.Field("DestroyObjectsOnDestroy", &PoolObjectManager::DestroyObjectsOnDestroy);
    type.Operation("Get", &PoolObjectManager::Get);
    type.Operation("DestroyPoolObjects", &PoolObjectManager::DestroyPoolObjects);
    type.Operation("CreatePool", &PoolObjectManager::CreatePoolUnwatched);
}
ENGINE_REGISTER(PoolObjectManager);

// With bounds 2 and 6, a random count gives at most 5 and a rising one 6. With both bounds at 3, a
// draw still counts as 3, and a negative result becomes 0.
std::size_t PoolObjectManager::MostOf(const IntValue& count) {
    int most = count._normalValue;
    // A draw leaves out its upper bound; a rising or falling count stays within both.
    if (count._valueType == ValueTypes::Random) most = std::max(count._minValue, count._maxValue - 1);
    if (count._valueType == ValueTypes::Increasing || count._valueType == ValueTypes::Decreasing)
        most = std::max(count._minValue, count._maxValue);
    return std::size_t(std::max(most, 0));
}

std::string PoolObjectManager::Validate() const {
    const SceneObject* original = LoadBudget::TemplateNamedBy(PoolTemplate.Reference());
    return original ? LoadBudget::FaultOf(*original, MostOf(PoolSize), "PoolSize") : "";
}

void PoolObjectManager::Started() {
    if (_createPoolOnStart) CreatePool();
}

void PoolObjectManager::Destroyed() {
    if (DestroyObjectsOnDestroy) DestroyPoolObjects();
}

// Static, with a reference to the manager, because another component may run the routine and
// outlive it. The reference is therefore tested again after each wait. The callback runs even if
// the manager went midway, but not if the charge throws.
Routine PoolObjectManager::Fill(Ref<PoolObjectManager> pool, Callback<> callback) {
    if (pool) ChargeWhole(*pool);
    for (int i = 0; pool && i < pool->PoolSize.Value(); ++i) {
        co_await pool->PoolTemplate.InstantiateAsync(pool->PoolParent, {pool.Get(), &PoolObjectManager::Adopt});
    }
    callback();
}

void PoolObjectManager::ChargeWhole(const PoolObjectManager& pool) {
    // The template is read now and let go again, so that it tells its size before the first copy is asked for, and
    // goes with the frame unless the copies take it up.
    const AssetReference& reference = pool.PoolTemplate.Reference();
    if (!reference.IsSet()) return;
    const AssetOperation load = reference.Load<SceneObject>();
    try {
        // A pool is charged for at least one copy, even when its size can only be 0.
        if (const Ref<SceneObject> original = load.WaitForCompletion().Result<SceneObject>())
            LoadBudget::Charge(*original, std::max(MostOf(pool.PoolSize), std::size_t(1)), pool, "PoolSize");
    } catch (...) {
        // The load has to be released on this path too, before the exception goes on to the
        // caller.
        load.Release();
        throw;
    }
    load.Release();
}

// The despawn marks the copy as free, and switches it off if its `PoolObject` is set to do so.
void PoolObjectManager::Adopt(Ref<SceneObject> instance) {
    const Ref<PoolObject> entry = instance->FindOrAdd<PoolObject>();
    _poolObjects.push_back(entry);
    entry->Despawn();
}

Ref<SceneObject> PoolObjectManager::Get() {
    std::erase_if(_poolObjects, [](Ref<PoolObject> entry) { return !entry || entry->IsDoomed(); });
    if (_poolObjects.empty()) return nullptr;

    const auto free = std::ranges::find_if(_poolObjects, [](Ref<PoolObject> entry) { return !entry->IsSpawned(); });
    const Ref<PoolObject> entry = free != _poolObjects.end() ? *free : Recycle();
    entry->Spawn();
    return &entry->GetSceneObject();
}

// Needs a list that is not empty, which `Get` ensures. With three entries the index runs 0, 1, 2,
// 0; if the list has shrunk below it, it restarts at 0. The despawn lets listeners end the old use
// before `Get` spawns the entry again.
Ref<PoolObject> PoolObjectManager::Recycle() {
    _objectIndex = _objectIndex + 1 < std::ssize(_poolObjects) ? _objectIndex + 1 : 0;
    const Ref<PoolObject> entry = _poolObjects[_objectIndex];
    entry->Despawn();
    return entry;
}

// Releases the newest first. The list is not cleared here; `Get` drops entries that are gone or
// doomed.
void PoolObjectManager::DestroyPoolObjects() {
    std::for_each(_poolObjects.rbegin(), _poolObjects.rend(), HelpersAndExtensions::Release);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
