#pragma once

#include "utils/sensing/ObjectsContainer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Lists the `T` components whose colliders are inside its trigger.
template <class T>
class TriggerObjectsContainer : public ObjectsContainer<T> {
public:
    /// Throws for an index outside the list.
    engine::Ref<T> GetTriggerObject(int index) const { return this->At(index); }
    /// With `findMissingObjects`, destroyed entries are dropped first.
    int GetTriggerObjectsCount(bool findMissingObjects) {
        if (findMissingObjects) this->DropDestroyed();
        return static_cast<int>(this->_objects.size());
    }
    bool GetNearestTriggerObject(engine::Vector3 point, engine::Ref<T>& nearest) {
        return this->FindNearest(point, nearest);
    }

    static void Describe(engine::Type<TriggerObjectsContainer>& type) {
        type.template Extends<ObjectsContainer<T>>();
        type.Field("_checkIfCanCastToCollider", &TriggerObjectsContainer::_checkIfCanCastToCollider);
    }

protected:
    virtual void OnOnTriggerEnter(engine::Collider& other) {
        if (!this->Passes(other) || (_checkIfCanCastToCollider && !this->_raycaster.HitsFirst(other))) return;
        this->AddIfNew(this->SensedThrough(other));
    }

    virtual void OnOnTriggerExit(engine::Collider& other) {
        const engine::Ref<T> object = this->SensedThrough(other);
        if (object && std::erase(this->_objects, object) > 0) this->OnObjectRemoved.Invoke(object);
    }

    void TriggerEntered(engine::Collider& other) override { OnOnTriggerEnter(other); }
    void TriggerExited(engine::Collider& other) override { OnOnTriggerExit(other); }

private:
    bool _checkIfCanCastToCollider = false;  ///< the raycaster, as it is aimed, must hit the entering collider first
};

/// Lists the colliders that are inside its trigger.
class ColliderTriggerObjectsContainer : public TriggerObjectsContainer<engine::Collider> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
