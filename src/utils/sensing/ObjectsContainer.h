#pragma once

#include <algorithm>
#include <stdexcept>

#include "utils/sensing/ColliderChecker.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// What the trigger and the cast container share: the list of the `T` components that they sense.
template <class T>
class ObjectsContainer : public engine::Component {
public:
    engine::WiredEvent<engine::Ref<T>> OnObjectAdded;
    engine::WiredEvent<engine::Ref<T>> OnObjectRemoved;

    /// An entry that was destroyed reads as none until something removes it.
    const std::vector<engine::Ref<T>>& Objects() const { return _objects; }
    /// Raises nothing.
    void Clear() { _objects.clear(); }

    Utils::ColliderChecker& ColliderChecker() { return _colliderChecker; }
    void SetColliderChecker(const Utils::ColliderChecker& checker) { _colliderChecker = checker; }
    Utils::Raycaster& Raycaster() { return _raycaster; }
    void SetRaycaster(const Utils::Raycaster& raycaster) { _raycaster = raycaster; }

    static void Describe(engine::Type<ObjectsContainer>& type) {
        type.Field("_colliderChecker", &ObjectsContainer::_colliderChecker);
        type.Field("_raycaster", &ObjectsContainer::_raycaster);
        type.Field("OnObjectAdded", &ObjectsContainer::OnObjectAdded);
        type.Field("OnObjectRemoved", &ObjectsContainer::OnObjectRemoved);
    }

protected:
    /// The `T` that a collider stands for, if any. In a list of colliders that is the collider itself.
    static engine::Ref<T> SensedThrough(engine::Collider& collider) {
        if constexpr (std::is_same_v<T, engine::Collider>) {
            return &collider;
        } else {
            return collider.Find<T>();
        }
    }

    bool Passes(const engine::Collider& collider) const {
        return _colliderChecker.IsColliderPassed(collider, &GetTransform());
    }
    bool IsListed(engine::Ref<T> object) const { return std::ranges::find(_objects, object) != _objects.end(); }

    void AddIfNew(engine::Ref<T> object) {
        if (!object || IsListed(object)) return;
        _objects.push_back(object);
        OnObjectAdded.Invoke(object);
    }

    void DropDestroyed() { std::erase(_objects, nullptr); }

    engine::Ref<T> At(int index) const {
        if (index < 0 || index >= std::ssize(_objects)) throw std::out_of_range("Object index out of list bounds");
        return _objects[index];
    }

    /// The first of equals wins.
    bool FindNearest(engine::Vector3 point, engine::Ref<T>& nearest) {
        DropDestroyed();
        const auto distance = [&](const engine::Ref<T>& object) {
            return Distance(point, object->GetTransform().Position());
        };
        nearest = _objects.empty() ? nullptr : *std::ranges::min_element(_objects, {}, distance);
        return !_objects.empty();
    }

    Utils::ColliderChecker _colliderChecker;
    Utils::Raycaster _raycaster;
    std::vector<engine::Ref<T>> _objects;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
