#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Reuses instances of templates, through `Service<ObjectPool>()`. Resting instances go with their scene.
class ObjectPool {
public:
    /// Resting instances kept, of all templates together. One more destroys the one that has rested longest, so what
    /// the pool holds stays near what is in use however long the game runs and however many templates take turns.
    static constexpr int RestingLimit = 8;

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
    void Forget();
    void DropLongestResting();

    std::vector<Entry> _entries;  ///< the resting ones in the order in which they came back
    bool _hasDropped = false;     ///< a resting instance was destroyed since the last spawn
};

}  // namespace engine
