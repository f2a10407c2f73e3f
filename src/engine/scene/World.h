#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/HookLists.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns every scene object and takes it through its life. It is the engine's inside: game code goes through
/// `SceneObject`, `Transform` and `Scenes`.
class World {
public:
    HookLists Hooks;

    // Building. These run no hook, and what they make at the top level lies outside the scene until it is placed.
    SceneObject& NewObject(std::string name, Transform* parent);
    Component& NewComponent(SceneObject& object, const TypeInfo& type);
    SceneObject& Copy(const SceneObject& original, Transform* parent, Remap& remap);
    /// Frees at once a part of something that was never placed.
    void Discard(SceneMember& member);

    /// Brings a built object to life, at the top level of the scene unless it has a parent.
    void Place(SceneObject& object);
    /// Brings the children of `holder` to life together as top-level objects, and discards the holder.
    void PlaceChildren(SceneObject& holder);

    void RefreshActivity(SceneObject& object);
    void RefreshComponent(Component& component);
    void Reparent(Transform& child, Transform* parent);
    /// The list that holds this transform: its parent's children or the top level. Null for a template's root.
    std::vector<Transform*>* SiblingsOf(const Transform& transform);

    void Doom(SceneMember& member);
    void DestroyDoomed();
    /// A scene unload spares the objects kept across loads; a quit spares nothing.
    void DestroyAll(DestroyReason reason);
    /// Whether the object's last hooks have begun, after which it can no longer be moved to safety.
    static bool IsDying(const SceneObject& object) { return object._dying; }
    DestroyReason Reason() const { return _reason; }

    void BroadcastFocus(bool focused) { Broadcast(&Component::FocusChanged, focused); }
    void BroadcastPause(bool paused) { Broadcast(&Component::PauseChanged, paused); }
    void BroadcastQuit() { Broadcast(&Component::Quitting); }

    const std::vector<Transform*>& Roots() const { return _roots; }
    /// Objects in the scene, at the top level or below: inactive ones too, templates and what is being built not.
    std::size_t ObjectsInScene() const { return _objectsInScene; }

private:
    using Components = std::vector<Ref<Component>>;

    static void Collect(const SceneObject& object, Components& components);
    static void SortByExecutionOrder(Components& components);
    static bool ShouldBeActive(const SceneObject& object);
    static void SpreadActivity(SceneObject& object, bool active, Components& affected);

    SceneObject& CopyShape(const SceneObject& original, Transform* parent, Remap& remap, Components& originals);
    static bool IsInScene(const Transform& transform);
    void Link(Transform& child, Transform* parent);
    void Unlink(Transform& child);

    void Settle(Components components);
    void Create(Component& component);
    void UpdateEnabled(Component& component);

    static void MarkDying(SceneMember& member, Components& finishing);
    void Finish(Components components);
    void Retire(SceneMember& member, std::vector<std::unique_ptr<Object>>& graveyard);

    template <class... Parameters>
    void Broadcast(void (Component::*hook)(Parameters...), Parameters... arguments) {
        Components all;
        for (const Transform* root : _roots) Collect(root->GetSceneObject(), all);
        SortByExecutionOrder(all);
        for (const Ref<Component>& component : all) {
            if (!component->_created || component->_broken || !component->GetSceneObject().IsActive()) continue;
            HookLists::Call(*component, hook, arguments...);
        }
    }

    std::unordered_map<int, std::unique_ptr<SceneObject>> _objects;  ///< by instance id, templates included
    std::vector<Transform*> _roots;
    std::vector<Ref<SceneMember>> _doomed;
    std::size_t _objectsInScene = 0;
    DestroyReason _reason = DestroyReason::Requested;
};

}  // namespace engine
