#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Type.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A named node of the scene that carries components. A template is a scene object that lies outside every scene, is
/// never active, and only serves to be instantiated.
class SceneObject : public SceneMember {
public:
    /// An empty, active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);

    /// The first active object with that name or tag.
    static Ref<SceneObject> FindByName(std::string_view name);
    static Ref<SceneObject> FindByTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Throws outside 0 to 31.
    void SetLayer(int layer);

    /// Its own switch, whatever its parents' are.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, in the scene, and so is every object above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    bool IsTemplate() const;

    /// Moves it to the top level, where scene loads leave it alone.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const;

    /// On an active object the new component is created and enabled inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(TypeOf<T>(), nullptr));
    }
    /// `setUp` sets the component's fields before its first hook.
    template <class T, class SetUp>
    Ref<T> Add(SetUp setUp) {
        return static_cast<T*>(&Add(TypeOf<T>(), [&](Component& added) { setUp(static_cast<T&>(added)); }));
    }
    Component& Add(const TypeInfo& type, const std::function<void(Component&)>& setUp);

    /// Adds a component with the declared fields of another.
    template <class T>
    Ref<T> AddCopy(const T& original) {
        return static_cast<T*>(&AddCopyOf(original));
    }

    template <class T>
    Ref<T> FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }

    /// The transform first. Index it anew after any call that may add a component.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Raised after `SetLayer` changed the layer.
    CallbackList<> LayerChanged;

    static void Describe(Type<SceneObject>& type);

private:
    friend class Component;
    friend class World;

    Component& AddCopyOf(const Component& original);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _inScene = false;  ///< of a top-level object; false for a template
    bool _kept = false;     ///< of a top-level object
    bool _dying = false;
    Lifeline _activeSpan;  ///< renewed at each deactivation, which ends the components' routines
    std::vector<std::unique_ptr<Component>> _components;
};

namespace detail {
struct Placement {
    Ref<Transform> Parent;
    const Vector3* Position = nullptr;  ///< in the world, with the rotation; null keeps the original's local pose
    const Quaternion* Rotation = nullptr;
};
SceneMember& Instantiate(const SceneMember& original, const Placement& placement);
}  // namespace detail

/// Copies a template or a live object deeply, with the references inside it remapped, and keeps its local pose under
/// `parent`. Given a component, it copies that component's object and gives the component's copy.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = nullptr) {
    return static_cast<T*>(&detail::Instantiate(*original, {parent}));
}

/// `Instantiate` at a world pose, which the copy has before its first hook runs.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) {
    return static_cast<T*>(&detail::Instantiate(*original, {parent, &position, &rotation}));
}

/// `copies` instances of `original` below `parent`, for a component whose field `count` says how many. They are charged
/// against `LoadBudget` together before the first is made, so that a count too large is refused with the component's
/// file and line rather than filling the memory.
template <class T>
std::vector<Ref<T>> InstantiateCopies(Ref<T> original, int copies, Ref<Transform> parent, const Component& maker,
                                      std::string_view count) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(copies, 0));
    LoadBudget::Charge(original->GetSceneObject(), wanted, maker, count);
    std::vector<Ref<T>> made;
    made.reserve(wanted);
    for (std::size_t copy = 0; copy < wanted; ++copy) made.push_back(Instantiate(original, parent));
    return made;
}

/// Destroys an object or a component at the end of the frame, or after a scaled delay. None is ignored.
void Destroy(Ref<SceneMember> target, float delay = 0);

}  // namespace engine
