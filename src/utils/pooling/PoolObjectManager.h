#pragma once

#include "foundation/values/Values.h"
#include "utils/asset_references/FastAssetReferenceSceneObject.h"
#include "utils/pooling/PoolObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A pool of instances of one template. When all are in use it takes them back in turn.
class PoolObjectManager : public engine::Component {
public:
    bool _createPoolOnStart = false;
    AssetReferenceHelpers::FastAssetReferenceSceneObject PoolTemplate;
    IntValue PoolSize;  ///< read anew before each instance
    engine::Ref<engine::Transform> PoolParent;
    bool DestroyObjectsOnDestroy = false;

    /// Adds `PoolSize` instances, one after another, and then calls back.
    void CreatePool(engine::Callback<> callback = {}) { StartRoutine(CreatePoolRoutine(std::move(callback))); }
    /// The same as a routine, which another component may run; it ends early when the manager goes.
    engine::Routine CreatePoolRoutine(engine::Callback<> callback = {}) { return Fill(this, std::move(callback)); }

    /// A spawned instance; none from an empty pool.
    engine::Ref<engine::SceneObject> Get();
    void DestroyPoolObjects();

    /// The most that `count` can give, and so the most copies that it may ask for.
    static std::size_t MostOf(const IntValue& count);

    static void Describe(engine::Type<PoolObjectManager>& type);
    std::string Validate() const override;

protected:
    void Started() override;
    void Destroyed() override;

private:
    static engine::Routine Fill(engine::Ref<PoolObjectManager> pool, engine::Callback<> callback);
    /// Refuses, before any copy is made, a pool that the world cannot hold beside what it holds.
    static void ChargeWhole(const PoolObjectManager& pool);
    void CreatePoolUnwatched() { CreatePool(); }
    void Adopt(engine::Ref<engine::SceneObject> instance);
    engine::Ref<PoolObject> Recycle();

    std::vector<engine::Ref<PoolObject>> _poolObjects;
    int _objectIndex = -1;  ///< of the instance that was taken back last
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
