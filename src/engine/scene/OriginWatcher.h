#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// For a component that remembers places in the world, which go stale when a `FloatingOrigin` moves the scene.
class OriginWatcher {
public:
    virtual void SceneShifted(Vector3 offset) = 0;

protected:
    ~OriginWatcher() = default;
};

}  // namespace engine
