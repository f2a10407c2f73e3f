#include "utils/pooling/PoolObjectManager.h"

#include <algorithm>

#include "foundation/lifetime/Release.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void PoolObjectManager::Describe(Type<PoolObjectManager>& type) {
    type.Field("_createPoolOnStart", &PoolObjectManager::_createPoolOnStart);
    type.Field("PoolTemplate", &PoolObjectManager::PoolTemplate);
    type.Field("PoolSize", &PoolObjectManager::PoolSize, {0, double(LoadBudget::MostObjects)});
    type.Field("PoolParent", &PoolObjectManager::PoolParent);
    type.Field("DestroyObjectsOnDestroy", &PoolObjectManager::DestroyObjectsOnDestroy);
    type.Operation("Get", &PoolObjectManager::Get);
    type.Operation("DestroyPoolObjects", &PoolObjectManager::DestroyPoolObjects);
    type.Operation("CreatePool", &PoolObjectManager::CreatePoolUnwatched);
}
ENGINE_REGISTER(PoolObjectManager);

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

Routine PoolObjectManager::Fill(Ref<PoolObjectManager> pool, Callback<> callback) {
    for (int i = 0; pool && i < pool->PoolSize.Value(); ++i) {
        const auto instantiation =
            pool->PoolTemplate.InstantiateAsync(pool->PoolParent, {pool.Get(), &PoolObjectManager::Adopt});
        co_await instantiation;
        // The first instance tells the template's size, and the whole pool is charged against what the world may
        // hold before any more is made. Loading the template alone first would keep it past a scene change.
        const Ref<SceneObject> first = instantiation.Result();
        if (i == 0 && pool && first) ChargeWhole(*pool, *first);
    }
    callback();
}

void PoolObjectManager::ChargeWhole(PoolObjectManager& pool, SceneObject& first) {
    try {
        LoadBudget::Charge(first, std::max(MostOf(pool.PoolSize), std::size_t(1)), pool, "PoolSize", 1);
    } catch (...) {
        // A pool that is refused holds nothing.
        HelpersAndExtensions::Release(&first);
        throw;
    }
}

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

Ref<PoolObject> PoolObjectManager::Recycle() {
    _objectIndex = _objectIndex + 1 < std::ssize(_poolObjects) ? _objectIndex + 1 : 0;
    const Ref<PoolObject> entry = _poolObjects[_objectIndex];
    entry->Despawn();
    return entry;
}

void PoolObjectManager::DestroyPoolObjects() {
    std::for_each(_poolObjects.rbegin(), _poolObjects.rend(), HelpersAndExtensions::Release);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
