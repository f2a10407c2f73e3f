#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

namespace detail {

struct Search {
    enum class Scope { Self, Parents, Children, World };

    Scope Where;
    const SceneObject* From;
    Inactive InactiveObjects;

    /// Visits the components in scope until `visit` gives true.
    void Run(bool (*visit)(Component& component, void* context), void* context) const;

    template <class T>
    Ref<T> First() const {
        T* found = nullptr;
        Run([](Component& component, void* out) { return !!(*static_cast<T**>(out) = Cast<T>(&component)); }, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        const auto collect = [](Component& component, void* out) {
            if (T* match = Cast<T>(&component)) static_cast<std::vector<Ref<T>>*>(out)->emplace_back(match);
            return false;
        };
        Run(collect, &found);
        return found;
    }

    template <class T, class Source>
    static T* Cast(Source* source) {
        return dynamic_cast<T*>(source);
    }
};

}  // namespace detail

/// What a scene object and its components share: their place in the hierarchy, and the searches that start there.
/// A search takes a class, a base or an interface, includes the object itself, goes depth first, finds disabled
/// components too, and skips whatever is about to be destroyed.
class SceneMember : public Object {
public:
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return *_transform; }

    template <class T>
    Ref<T> Find() const {
        return In(Scope::Self).First<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return In(Scope::Self).All<T>();
    }
    template <class T>
    Ref<T> FindInParents() const {
        return In(Scope::Parents).First<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAllInParents() const {
        return In(Scope::Parents).All<T>();
    }
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return In(Scope::Children, inactive).First<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return In(Scope::Children, inactive).All<T>();
    }

    /// Destroys this component, or this object with all below it, at the end of the frame. Harmless twice.
    void Destroy();
    /// Whether it, or an object above it, will be destroyed at the end of the frame.
    bool IsDoomed() const;

private:
    friend class World;
    friend struct detail::Search;
    using Scope = detail::Search::Scope;

    detail::Search In(Scope scope, Inactive inactive = Inactive::Include) const {
        return {scope, _sceneObject, inactive};
    }

    SceneObject* _sceneObject = nullptr;
    Transform* _transform = nullptr;
    bool _doomed = false;
};

/// The first `T` in the loaded scene or among the objects kept across loads. It visits every object: keep the result.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return detail::Search{detail::Search::Scope::World, nullptr, inactive}.First<T>();
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return detail::Search{detail::Search::Scope::World, nullptr, inactive}.All<T>();
}

}  // namespace engine
