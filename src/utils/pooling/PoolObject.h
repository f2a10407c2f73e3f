#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Marks an instance of a pool as in use or free.
class PoolObject : public engine::Component {
public:
    bool SwitchSceneObjectActivation = true;  ///< the object is active only while spawned
    engine::WiredEvent<> OnObjectSpawned;     ///< a frame after the spawn, when the taker has placed the object
    engine::WiredEvent<> OnObjectDespawned;

    bool IsSpawned() const { return _isSpawned; }
    void Spawn();
    void Despawn();

    static void Describe(engine::Type<PoolObject>& type);

private:
    bool _isSpawned = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
