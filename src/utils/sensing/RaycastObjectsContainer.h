#pragma once

#include "foundation/timers/TimersController.h"
#include "utils/sensing/ObjectsContainer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Lists the `T` components that its raycaster hits, casting again in every frame or after a delay.
template <class T>
class RaycastObjectsContainer : public ObjectsContainer<T> {
public:
    /// Throws for an index outside the list.
    engine::Ref<T> GetRaycastObject(int index) const { return this->At(index); }
    int GetRaycastObjectsCount() const { return static_cast<int>(this->_objects.size()); }
    bool GetNearestRaycastObject(engine::Vector3 point, engine::Ref<T>& nearest) {
        return this->FindNearest(point, nearest);
    }

    static void Describe(engine::Type<RaycastObjectsContainer>& type) {
        type.template Extends<ObjectsContainer<T>>();
        type.Field("_takeOnlyNearest", &RaycastObjectsContainer::_takeOnlyNearest);
        type.Field("_checkCollider", &RaycastObjectsContainer::_checkCollider);
        type.Field("_checkDelay", &RaycastObjectsContainer::_checkDelay);
    }

protected:
    void Created() override { KeepChecking(); }
    /// Deactivating the object ends the routine.
    void Enabled() override { KeepChecking(); }

    virtual engine::Routine CheckRoutine() {
        while (true) {
            const std::span<const engine::RaycastHit> hits = CastAndChoose();
            _considered.assign(hits.begin(), hits.end());  // a listener may cast again
            AddSensed();
            RemoveUnsensed();
            if (_checkDelay.Time.Value() > 0) {
                co_await Delay();
            } else {
                co_await engine::NextFrame();
            }
        }
    }

    /// Copies the nearest of the hits over the first.
    virtual void PutNearestFirst(std::span<engine::RaycastHit> hits, engine::Vector3 origin) const {
        HelpersAndExtensions::GetNearestHit(hits, origin, hits[0]);
    }

private:
    void KeepChecking() {
        if (_check.IsDone()) _check = this->StartRoutine(CheckRoutine());
    }

    std::span<const engine::RaycastHit> CastAndChoose() {
        const int count = this->_raycaster.Cast();
        const std::span<engine::RaycastHit> hits = this->_raycaster.RaycastHits().first(count);
        if (!_takeOnlyNearest || hits.empty()) return hits;
        PutNearestFirst(hits, this->_raycaster.Origin());
        return hits.first(1);
    }

    void AddSensed() {
        for (std::size_t i = 0; i < _considered.size(); ++i) {
            const engine::Ref<engine::Collider> collider = _considered[i].Collider;
            if (collider && (!_checkCollider || this->Passes(*collider)))
                this->AddIfNew(this->SensedThrough(*collider));
        }
    }

    void RemoveUnsensed() {
        for (std::size_t i = 0; i < this->_objects.size();) {
            const engine::Ref<T> object = this->_objects[i];
            const auto senses = [&](const engine::RaycastHit& hit) {
                return hit.Collider && this->SensedThrough(*hit.Collider) == object;
            };
            if (object && std::ranges::any_of(_considered, senses)) {
                ++i;
                continue;
            }
            this->OnObjectRemoved.Invoke(object);
            // The listener may have pruned the list.
            const auto listed = std::ranges::find(this->_objects, object);
            if (listed != this->_objects.end()) this->_objects.erase(listed);
        }
    }

    engine::Routine Delay() {
        const auto isOver = std::make_shared<bool>(false);
        TimersController::After(_checkDelay, {this, [isOver] { *isOver = true; }});
        do {
            co_await engine::NextFrame();
        } while (!*isOver);
    }

    bool _takeOnlyNearest = false;
    bool _checkCollider = false;  ///< whether hits must pass the collider checker
    TimerInfo _checkDelay;        ///< between passes; 0 is one frame

    engine::RoutineHandle _check;
    std::vector<engine::RaycastHit> _considered;
};

/// Lists the colliders that its raycaster hits. The nearest is the one that comes closest to the origin.
class ColliderRaycastObjectsContainer : public RaycastObjectsContainer<engine::Collider> {
protected:
    void PutNearestFirst(std::span<engine::RaycastHit> hits, engine::Vector3 origin) const override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
