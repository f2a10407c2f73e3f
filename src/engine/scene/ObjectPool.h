#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Reuses instances of templates, through `Service<ObjectPool>()`. Resting instances go with their scene.
class ObjectPool {
public:
    /// Like `Instantiate`, but takes the instance that has rested longest when there is one: that gets the template's
    /// local pose again and is activated, and is otherwise as it was left.
    template <class T>
    Ref<T> Spawn(Ref<T> original, Ref<Transform> parent = nullptr) {
        return static_cast<T*>(&SpawnMember(*original, parent));
    }

    /// Deactivates the instance (given by its object or any of its components) and moves it to the top level.
    /// Harmless twice. An object that did not come from the pool is destroyed.
    void Despawn(Ref<SceneMember> instance);

private:
    struct Entry {
        int OriginalId = 0;
        Ref<SceneMember> Instance;
        bool IsResting = false;
    };

    SceneMember& SpawnMember(SceneMember& original, Ref<Transform> parent);

    std::vector<Entry> _entries;  ///< the resting ones in the order in which they came back
};

}  // namespace engine
